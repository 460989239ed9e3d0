#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Texture2D;
class WebRequest;
}  // namespace engine

/// Fetches the cross-promotion feed once per run and keeps its four slots, with their downloaded images, for
/// the tiles of every menu. The first manager keeps itself across scene loads; a later copy removes itself.
/// Nothing of the feed is stored on the device.
class VelmoCPManager : public engine::MonoBehaviour {
    ENGINE_METHODS(VelmoCPManager)
public:
    /// One slot of the feed: where its two files are, and what was read from them.
    struct Links {
        std::string GameName;                            ///< not filled by the feed
        std::string PlayStoreLink;                       ///< address of the slot's store-page file
        std::string IconLink;                            ///< address of the slot's image-address file
        std::string GitHublink;                          ///< the store-page address read; empty until read
        std::shared_ptr<engine::Texture2D> IconTexture;  ///< the slot's image; null until downloaded
    };

    /// The number of slots the feed holds.
    static constexpr int kSlots = 4;

    /// The live manager (the first one created); null once it is gone.
    static engine::Ref<VelmoCPManager> instance;
    /// Setting of the run: the feed's base address, ending with a slash. Empty by default, which leaves the
    /// file addresses without a scheme, so every request of the feed fails at once with nothing fetched.
    static std::string feedBaseUrl;

    std::vector<Links> _links;             ///< the slots, in slot order; rebuilt when the manager starts
    std::vector<std::string> tempHolders;  ///< the image addresses read, one per slot
    std::string CPName;                    ///< setting: this game's folder in the feed

    /// The slot at `index`, or null when there is none.
    Links* Slot(int index);
    /// Empties the slots and builds `count` of them from the base address and `CPName`.
    void PopulateLinks(int count);
    /// True when a finished request brought a usable answer (status 2xx, and for an image one that decoded).
    static bool Answered(const engine::WebRequest& request);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine GetStoreURL();
    engine::Routine GetImageURL();
    engine::Routine GetTexture();

    bool duplicate_ = false;
};
