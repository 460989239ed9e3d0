#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace parkingjam {

/// A screen canvas of the puzzle: it matches the screen's height on screens wider than its reference, and
/// knows its panel's width one frame after it is made.
class UICanvasAbstract : public engine::MonoBehaviour {
public:
    engine::Canvas* mainCanvas = nullptr;
    engine::RectTransform* mainPanel = nullptr;
    engine::CanvasScaler* mainCanvasScaler = nullptr;
    float CanvasWidth = 0.0f;

protected:
    void Awake() override;

private:
    engine::Routine RecordWidth();
};

}  // namespace parkingjam
