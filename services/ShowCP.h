#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class RawImage;
}

/// A cross-promotion tile: each time it is shown it picks one of the feed's slots at random, shows the slot's
/// image and opens the slot's store page when pressed. It uses what the feed manager holds and downloads
/// for itself what is still missing, filling the manager's cache for every tile. Players who removed ads in
/// the classic generation ("removeads") never see it.
class ShowCP : public engine::MonoBehaviour {
    ENGINE_METHODS(ShowCP)
public:
    int CpID = 0;  ///< the slot shown, an index into the manager's slots
    /// Setting: the tile's picture. Its object carries the tile's button; its first child is shown together
    /// with the picture.
    engine::Ref<engine::RawImage> YourRawImage;
    std::string link;  ///< the slot's store-page address when it was known at activation; nothing reads it
    std::string temp;  ///< the image address the tile itself last downloaded

    /// The tile's button: opens the slot's store-page address, when one is known.
    void OpenLink();
    /// Moves to the next slot (the first after the last) and shows it.
    void GetNextTexture();

protected:
    void OnEnable() override;

private:
    void ShowSlot();
    void ShowImage(int slot);
    engine::Routine GetImageURL(int slot);
    engine::Routine GetTextureOnline(int slot, std::string address);
    engine::Routine GetTextOnline(int slot);
};
