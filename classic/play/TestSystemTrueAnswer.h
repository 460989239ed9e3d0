#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace classic {

class TestSystem;

/// The right answer of a quiz question.
class TestSystemTrueAnswer : public engine::MonoBehaviour {
    ENGINE_METHODS(TestSystemTrueAnswer)
public:
    TestSystem* ts = nullptr;       ///< the quiz, found at start
    engine::Button* btn = nullptr;  ///< its own button
    engine::Image* img = nullptr;   ///< its own image

    /// Marks the answer right and schedules the quiz's next step; ignored while a result is pending.
    void Click();

protected:
    void Awake() override;
};

}  // namespace classic
