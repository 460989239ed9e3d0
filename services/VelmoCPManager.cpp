/*
 * Loads the promotion feed into _links in stages. Awake settles which manager survives, and Start
 * builds the slots before launching two coroutines that read their addresses. GetStoreURL fills
 * the store links, while GetImageURL gathers image addresses in tempHolders and then starts
 * GetTexture to download the pictures. The coroutines look a slot up again after each wait, as
 * _links may have been rebuilt and old pointers left dangling.
 */
#include "services/VelmoCPManager.h"

#include <array>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "services/FeedRequest.h"

using engine::Debug;
using engine::WebRequest;

engine::Ref<VelmoCPManager> VelmoCPManager::instance;
ENGINE_RESET_STATIC(VelmoCPManager::instance, nullptr);
std::string VelmoCPManager::feedBaseUrl;
ENGINE_RESET_STATIC(VelmoCPManager::feedBaseUrl, std::string());

namespace {

// Each slot's two files below the game's folder, in slot order.
struct SlotFiles {
    const char* storePage;
    const char* imageAddress;
};
// The paths begin with a slash, so CPName needs none at its end.
constexpr std::array<SlotFiles, VelmoCPManager::kSlots> kSlotFiles = {{
    {"/Dialogues/Ad1/PsURL.txt", "/Dialogues/Ad1/ImgUrl.txt"},
    {"/Dialogues/Ad2/PsURL.txt", "/Dialogues/Ad2/ImgUrl.txt"},
    {"/MainMenu/Ad1/PsURL.txt", "/MainMenu/Ad1/ImgUrl.txt"},
    {"/MainMenu/Ad2/PsURL.txt", "/MainMenu/Ad2/ImgUrl.txt"},
}};

constexpr std::size_t kMinNameLength = 2;

}  // namespace

void VelmoCPManager::Methods(engine::MethodTable<VelmoCPManager>&) {}

void VelmoCPManager::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(gameObject());
        return;
    }
    // Its Start still comes before the end-of-frame destroy: the flag keeps it from fetching again.
    duplicate_ = true;
    Destroy(gameObject());
}

void VelmoCPManager::Start() {
    if (duplicate_) return;
    PopulateLinks(kSlots);
    StartCoroutine(GetStoreURL());
    StartCoroutine(GetImageURL());
}

VelmoCPManager::Links* VelmoCPManager::Slot(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _links.size()) return nullptr;
    return &_links[static_cast<std::size_t>(index)];
}

void VelmoCPManager::PopulateLinks(int count) {
    _links.clear();
    // A short name is only logged; the slots are still built from it.
    if (CPName.size() < kMinNameLength) Debug::LogError("Enter a valid CP Name");
    for (int i = 0; i < count && i < kSlots; ++i) {
        const SlotFiles& files = kSlotFiles[static_cast<std::size_t>(i)];
        Links slot;
        // For a CPName of "Demo" and i = 2, this gives the base address followed by
        // "Demo/MainMenu/Ad1/ImgUrl.txt".
        slot.IconLink = feedBaseUrl + CPName + files.imageAddress;
        slot.PlayStoreLink = feedBaseUrl + CPName + files.storePage;
        Debug::Log("PS: " + slot.PlayStoreLink);
        Debug::Log("Img: " + slot.IconLink);
        _links.push_back(std::move(slot));
    }
    // One empty entry per slot keeps both vectors in step, so an index means the same slot in
    // each.
    tempHolders.assign(_links.size(), std::string());
}

bool VelmoCPManager::Answered(const WebRequest& request) {
    return request.result == WebRequest::Result::Success && request.responseCode >= 200 &&
           request.responseCode < 300;
}

engine::Routine VelmoCPManager::GetStoreURL() {
    // Files are requested one after another, and the loop ends at the first index without a slot.
    for (int i = 0; Slot(i); ++i) {
        auto request = FeedRequest::Text(Slot(i)->PlayStoreLink);
        co_await engine::WaitFor(request->SendWebRequest());
        Links* slot = Slot(i);
        if (!slot) break;
        const std::string address = FeedRequest::AddressOf(*request);
        // A failed read leaves the link as it was, and the loop goes on to the next slot.
        if (!address.empty()) slot->GitHublink = address;
    }
}

engine::Routine VelmoCPManager::GetImageURL() {
    for (int i = 0; Slot(i); ++i) {
        auto request = FeedRequest::Text(Slot(i)->IconLink);
        co_await engine::WaitFor(request->SendWebRequest());
        if (!Slot(i) || static_cast<std::size_t>(i) >= tempHolders.size()) break;
        // An unusable answer is stored as an empty string, which GetTexture skips, so later
        // addresses keep their slot's index.
        tempHolders[static_cast<std::size_t>(i)] = FeedRequest::AddressOf(*request);
    }
    // Pictures start only after the address loop has ended, including when it broke off early.
    StartCoroutine(GetTexture());
}

engine::Routine VelmoCPManager::GetTexture() {
    for (std::size_t i = 0; i < tempHolders.size(); ++i) {
        if (tempHolders[i].empty()) continue;
        auto request = FeedRequest::Picture(tempHolders[i]);
        co_await engine::WaitFor(request->SendWebRequest());
        Links* slot = Slot(static_cast<int>(i));
        if (!slot) break;
        if (auto picture = FeedRequest::PictureOf(*request)) slot->IconTexture = std::move(picture);
    }
}
