/*
 * Shows one promotion slot at a time and fills gaps in the feed manager's cache. OnEnable and
 * GetNextTexture choose CpID, and ShowSlot then uses the cached image and address or starts
 * coroutines to download them. Results are written into the manager's slots, where OpenLink and
 * other tiles find them. Slots are looked up again after a wait, because the manager may have gone
 * meanwhile.
 */
#include "services/ShowCP.h"

#include "common/Keys.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebRequest.h"
#include "services/FeedAddress.h"
#include "services/FeedRequest.h"
#include "services/VelmoCPManager.h"

namespace {

// The manager's slot at `index`, or null without a live manager or such a slot.
VelmoCPManager::Links* SlotOf(int index) {
    VelmoCPManager* manager = VelmoCPManager::instance.get();
    return manager ? manager->Slot(index) : nullptr;
}

int SlotCount() {
    VelmoCPManager* manager = VelmoCPManager::instance.get();
    return manager ? static_cast<int>(manager->_links.size()) : 0;
}

}  // namespace

void ShowCP::Methods(engine::MethodTable<ShowCP>& m) {
    m.Add("OpenLink", &ShowCP::OpenLink);
    m.Add("GetNextTexture", &ShowCP::GetNextTexture);
}

void ShowCP::OnEnable() {
    // An absent preference reads as 0, so the tile stays unless the stored value is exactly 1.
    if (engine::PlayerPrefs::GetInt(Keys::removeads, 0) == 1) {
        gameObject()->SetActive(false);
        return;
    }
    const int slots = SlotCount();
    if (slots == 0) return;
    CpID = engine::Random::Range(0, slots);
    ShowSlot();
}

void ShowCP::GetNextTexture() {
    const int slots = SlotCount();
    // This also covers a missing manager or an empty feed: with 0 slots, no index passes.
    if (CpID < 0 || CpID >= slots) return;
    // With four slots, 2 moves to 3 and 3 wraps to 0.
    CpID = CpID + 1 < slots ? CpID + 1 : 0;
    ShowSlot();
}

void ShowCP::OpenLink() {
    // The address is read from the slot at press time, so one that arrived after the tile was
    // shown is used too.
    const VelmoCPManager::Links* slot = SlotOf(CpID);
    if (!slot || !FeedAddress::IsWebAddress(slot->GitHublink)) return;
    engine::Application::OpenURL(slot->GitHublink);
}

void ShowCP::ShowSlot() {
    const VelmoCPManager::Links* slot = SlotOf(CpID);
    if (!slot) return;
    // The picture is hidden first, so the previous slot's image does not stand in for this one
    // while a download runs or after it fails.
    if (engine::RawImage* picture = YourRawImage.get()) picture->SetEnabled(false);
    if (slot->IconTexture)
        ShowImage(CpID);
    else
        StartCoroutine(GetImageURL(CpID));
    if (slot->GitHublink.empty())
        StartCoroutine(GetTextOnline(CpID));
    else
        link = slot->GitHublink;
}

void ShowCP::ShowImage(int index) {
    const VelmoCPManager::Links* slot = SlotOf(index);
    engine::RawImage* picture = YourRawImage.get();
    if (!slot || !picture) return;
    picture->texture = slot->IconTexture;
    picture->SetEnabled(true);
    engine::GameObject* object = picture->gameObject();
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = true;
    if (object->transform()->childCount() > 0)
        object->transform()->GetChild(0)->gameObject()->SetActive(true);
}

// First of two downloads: the slot's text file gives the image's address, and GetTextureOnline
// then fetches the image. The index is a parameter because CpID may change during the wait.
engine::Routine ShowCP::GetImageURL(int index) {
    const VelmoCPManager::Links* slot = SlotOf(index);
    if (!slot) co_return;
    auto request = FeedRequest::Text(slot->IconLink);
    co_await engine::WaitFor(request->SendWebRequest());
    const std::string address = FeedRequest::AddressOf(*request);
    if (address.empty()) co_return;
    temp = address;
    StartCoroutine(GetTextureOnline(index, address));
}

// The address is taken by value, since the coroutine outlives the caller's local string and a
// reference would dangle after the first wait.
engine::Routine ShowCP::GetTextureOnline(int index, std::string address) {
    auto request = FeedRequest::Picture(address);
    co_await engine::WaitFor(request->SendWebRequest());
    auto picture = FeedRequest::PictureOf(*request);
    if (!picture) co_return;
    VelmoCPManager::Links* slot = SlotOf(index);
    if (!slot) co_return;
    slot->IconTexture = std::move(picture);
    // A tile moved on to another slot meanwhile shows that one; the cache still gains this image.
    if (index == CpID) ShowImage(index);
}

engine::Routine ShowCP::GetTextOnline(int index) {
    const VelmoCPManager::Links* slot = SlotOf(index);
    if (!slot) co_return;
    auto request = FeedRequest::Text(slot->PlayStoreLink);
    co_await engine::WaitFor(request->SendWebRequest());
    // Only what passed the check reaches the log: a raw body could forge lines of it.
    const std::string address = FeedRequest::AddressOf(*request);
    if (address.empty()) co_return;
    engine::Debug::Log(address);
    // Only the slot is updated; the link field keeps what ShowSlot gave it.
    if (VelmoCPManager::Links* current = SlotOf(index)) current->GitHublink = address;
}
