#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace classic {

/// The catalogue-driven level opener's loading bar: loads the scene of a level (or free map) by its 1-based
/// index and lets it in after the bar has stood full for 7 s.
class LoadingScript : public engine::MonoBehaviour {
    ENGINE_METHODS(LoadingScript)
public:
    engine::Ref<engine::Image> BackGround;  ///< kept for the scene; unused
    float loadingTime = 0.0f;               ///< kept for the scene; unused
    engine::Ref<engine::Image> loadingBar;  ///< the bar (its fill amount)
    engine::Ref<engine::Text> percent;      ///< the bar's percentage
    int LevelIndex = 1;                     ///< 1-based index of the level or free map to open
    std::shared_ptr<engine::AsyncOperation> sceneLoadingOperation;  ///< the pending load
    bool OnLoad = false;                                            ///< a load is under way
    float wait_limit = 0.0f;                                        ///< seconds spent with the bar full

    /// Opens the level at `LevelIndex`; nothing (logged) when the catalogue lists no scene for it.
    void OpenLevel();
    /// Opens the free map at `LevelIndex`; nothing (logged) when the catalogue lists no scene for it.
    void OpenFreeMap();
    /// `LevelIndex` = i, then OpenLevel.
    void LevelIndexSelect(int i);
    /// `LevelIndex` = i, then OpenFreeMap.
    void FreeMapIndexSelect(int i);
    /// Kept for the scene's bindings; does nothing.
    void CheckADS();
    /// Kept for the scene's bindings; does nothing.
    void ShowAds();

protected:
    void Start() override;
    void Update() override;

private:
    // Loads the scene of the entry at `LevelIndex` of these parallel tables, held back until the bar is full.
    void Open(const std::vector<std::string>& ids, const std::vector<std::string>& scenes);
};

}  // namespace classic
