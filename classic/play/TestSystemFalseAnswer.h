#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace classic {

class TestSystem;

/// A wrong answer of a quiz question.
class TestSystemFalseAnswer : public engine::MonoBehaviour {
    ENGINE_METHODS(TestSystemFalseAnswer)
public:
    TestSystem* ts = nullptr;       ///< the quiz, found at start
    engine::Button* btn = nullptr;  ///< its own button
    engine::Image* img = nullptr;   ///< its own image
    engine::Image* imgTrue =
        nullptr;  ///< the image of its question's right answer (none: only this one is marked)

    /// Marks this answer wrong and the right one right, and schedules the wrong-answer screen; ignored
    /// while a result is pending.
    void Click();

protected:
    void Awake() override;
};

}  // namespace classic
