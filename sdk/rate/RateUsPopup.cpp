#include "sdk/rate/RateUsPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdk {

namespace {

engine::Ref<RateUsPopup> current;
ENGINE_RESET_STATIC(current, nullptr);

// The platform's dialog lies over everything the game draws.
constexpr int kSortingOrder = 32767;
const engine::Vector2 kButtonSize{360.0f, 120.0f};
constexpr float kButtonOffsetX = 220.0f;
constexpr float kButtonOffsetY = -120.0f;

// A rectangle of `size` centred `offset` pixels from the middle of its parent.
void PlaceAtMiddle(engine::GameObject& object, const engine::Vector2& offset, const engine::Vector2& size) {
    engine::RectTransform* rect = engine::RectTransform::Of(&object);
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
}

engine::Button& DialogButton(engine::GameObject& root, const std::string& name, float offsetX) {
    engine::GameObject& object = root.scene()->CreateObject(name, &root);
    PlaceAtMiddle(object, {offsetX, kButtonOffsetY}, kButtonSize);
    object.AddComponent<engine::Image>();
    return *object.AddComponent<engine::Button>();
}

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
    // A screen of its own over the game: its backdrop takes every tap that misses its buttons.
    engine::GameObject& root = scene->CreateObject("RateUsPopup");
    root.AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    root.AddComponent<engine::Image>()->raycastTarget = true;
    auto* popup = root.AddComponent<RateUsPopup>();
    popup->onClosed_ = std::move(onClosed);
    DialogButton(root, "SendButton", -kButtonOffsetX).onClick.Bind(popup, "Send");
    DialogButton(root, "CloseButton", kButtonOffsetX).onClick.Bind(popup, "Close");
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
    // Gone from the screen at once; the object itself goes at the end of the frame.
    gameObject()->SetActive(false);
    Destroy(gameObject());
    if (onClosed) onClosed();
}

}  // namespace sdk
