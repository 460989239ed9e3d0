#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace classic {

class StartPointScript;

/// Put on the player's vehicle by a run with lives: every collision the vehicle package reports for this
/// vehicle is passed to the run as a hit.
class LifeScript : public engine::MonoBehaviour {
    ENGINE_METHODS(LifeScript)
public:
    engine::Ref<StartPointScript> sp;  ///< the run the hits go to

    /// One hit, passed to the run.
    void collide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = -1;
};

}  // namespace classic
