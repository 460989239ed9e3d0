#pragma once

#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace classic {

/// The loading scene's loader: loads `SceneName` in the background and shows the progress in percent and on
/// a slider, letting the scene in once the load is ready.
class LoadScene : public engine::MonoBehaviour {
    ENGINE_METHODS(LoadScene)
public:
    /// The scene the loading scene leads to.
    static std::string SceneName;

    engine::Ref<engine::Text> ProgressText;             ///< "45 %" (optional)
    engine::Ref<engine::Slider> loadingslider;          ///< the progress (optional)
    engine::Ref<engine::GameObject> ContinueButton;     ///< kept for the scene; unused
    engine::Ref<engine::GameObject> Loadingtext;        ///< hidden once the load is ready
    std::shared_ptr<engine::AsyncOperation> asyncLoad;  ///< the pending load

    /// Kept for the scene's bindings; does nothing.
    void ContinueLoadScene();

protected:
    void Start() override;

private:
    engine::Routine Loading();
};

}  // namespace classic
