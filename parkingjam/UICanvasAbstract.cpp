/*
 * Fits the canvas to the screen's shape in Awake, then records the panel's width one frame later.
 */
#include "parkingjam/UICanvasAbstract.h"

#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace parkingjam {

void UICanvasAbstract::Awake() {
    if (engine::IsAlive(mainCanvasScaler)) {
        const engine::Vector2 reference = mainCanvasScaler->referenceResolution;
        const float screenRatio =
            static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        // A 1080x1920 reference gives 0.5625, so a 1536x2048 screen (0.75) switches to height;
        // narrower screens keep the scaler's own setting.
        if (reference.y > 0.0f && screenRatio > reference.x / reference.y)
            mainCanvasScaler->matchWidthOrHeight = 1.0f;
    }
    StartCoroutine(RecordWidth());
}

engine::Routine UICanvasAbstract::RecordWidth() {
    co_await engine::NextFrame{};
    if (engine::IsAlive(mainPanel)) CanvasWidth = mainPanel->rect().width;
}

}  // namespace parkingjam
