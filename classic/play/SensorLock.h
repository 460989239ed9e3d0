#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The settings switch of the parking sensor: shows and toggles the store's `Sensor` flag.
class SensorLock : public engine::MonoBehaviour {
    ENGINE_METHODS(SensorLock)
public:
    engine::Ref<engine::GameObject> On;   ///< the switch's look while the sensor is on
    engine::Ref<engine::GameObject> Off;  ///< its look while off

    /// Turns the sensor off when on and on when off, and shows the new state.
    void Switch();

protected:
    void Start() override;

private:
    void Show() const;
};

}  // namespace classic
