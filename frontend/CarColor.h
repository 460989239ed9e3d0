#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// Paints a car in a colour picked at random each time its object is shown.
class CarColor : public engine::MonoBehaviour {
    ENGINE_METHODS(CarColor)
public:
    std::vector<engine::Color> carColor;  ///< the colours to pick from
    engine::GameObject* car = nullptr;    ///< the object whose renderer is painted
    int material = 0;                     ///< which of the renderer's materials is painted

protected:
    void OnEnable() override;
};

}  // namespace frontend
