#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Shows, on the lose screen, the children that explain one cause of a failed run.
class LoseReason : public engine::MonoBehaviour {
    ENGINE_METHODS(LoseReason)
public:
    /// Why a run failed.
    enum class Reason { lose, timesup };

    Reason reason = Reason::lose;  ///< the cause this object explains

    /// Every direct child is on exactly when `r` is this object's cause.
    void Set(Reason r);
};

}  // namespace classic
