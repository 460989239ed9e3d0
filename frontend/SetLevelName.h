#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace frontend {

/// Labels a level button with its object's name: the text of its third child shows it.
class SetLevelName : public engine::MonoBehaviour {
    ENGINE_METHODS(SetLevelName)
public:
    engine::Text* textComp = nullptr;  ///< the label, taken from child 2 before the first frame

    /// The child that holds the label.
    static constexpr int kLabelChild = 2;

protected:
    void Start() override;
};

}  // namespace frontend
