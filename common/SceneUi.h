#pragma once

#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

/// Writes to scene objects that a scene may lack or that may be gone: a controller's fields are set in the
/// scene, and a missing or destroyed one is left alone rather than touched.
namespace SceneUi {

/// Switches an object on or off; a missing object is left alone.
void SetShown(engine::GameObject* object, bool on);
/// Switches the object of a transform on or off; a missing transform is left alone.
void SetShown(engine::Transform* transform, bool on);
/// Writes a UI text; a missing one is left alone.
void SetText(engine::Text* text, const std::string& value);

}  // namespace SceneUi
