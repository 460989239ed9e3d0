#pragma once

#include <functional>

#include "engine/MonoBehaviour.h"

/// A one-shot timer on unscaled time: it runs its action `delay` seconds after it was started, once.
class CustomTimer : public engine::MonoBehaviour {
    ENGINE_METHODS(CustomTimer)
public:
    float elapsedTime = 0.0f;            ///< unscaled seconds since the start
    bool isRunning = false;              ///< counting
    float delay = 1.0f;                  ///< seconds until the action runs
    std::function<void()> customAction;  ///< what runs at the end

    /// Starts (or restarts from 0) the count with this action.
    void StartTimer(std::function<void()> actionToCall);

protected:
    void Update() override;
};
