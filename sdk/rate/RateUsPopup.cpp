#include "sdk/rate/RateUsPopup.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"
#include "engine/ui/Button.h"

namespace sdk {

namespace {
engine::Ref<RateUsPopup> current;
ENGINE_RESET_STATIC(current, nullptr);
}  // namespace

int RateUsPopup::openCount = 0;
ENGINE_RESET_STATIC(RateUsPopup::openCount, 0);

void RateUsPopup::Methods(engine::MethodTable<RateUsPopup>& m) {
    m.Add("Send", &RateUsPopup::Send);
    m.Add("Close", &RateUsPopup::Close);
}

void RateUsPopup::Open(std::function<void()> onClosed) {
    ++openCount;
    engine::Transcript::Write("popup", "rate-us open");
    if (current) return;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return;
    engine::GameObject& root = scene->CreateObject("RateUsPopup");
    auto* popup = root.AddComponent<RateUsPopup>();
    popup->onClosed_ = std::move(onClosed);
    scene->CreateObject("SendButton", &root).AddComponent<engine::Button>()->onClick.Bind(popup, "Send");
    scene->CreateObject("CloseButton", &root).AddComponent<engine::Button>()->onClick.Bind(popup, "Close");
    current = popup;
}

RateUsPopup* RateUsPopup::Current() {
    return current.get();
}

void RateUsPopup::Send() {
    engine::PlayerPrefs::SetInt("RateUs", 1);
    engine::Transcript::Write("popup", "rate-us sent");
    Close();
}

void RateUsPopup::Close() {
    if (current.get() == this) current = nullptr;
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    Destroy(gameObject());
    if (onClosed) onClosed();
}

}  // namespace sdk
