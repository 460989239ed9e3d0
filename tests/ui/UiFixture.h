#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace ui_testing {

/// A test world with one screen canvas (1920 × 1080 pixels) to build UI in.
class UiWorld : public testing_support::TestWorld {
public:
    UiWorld() : canvasObject_(&Create("Canvas")) {
        engine::RectTransform::Of(canvasObject_);
        canvas = canvasObject_->AddComponent<engine::Canvas>();
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject& canvasObject() { return *canvasObject_; }

    /// A child element with an image, centred on its anchor point by default.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                const engine::Vector2& position, const engine::Vector2& size) {
        engine::GameObject& go = Create(name, &parent);
        engine::RectTransform* rt = engine::RectTransform::Of(&go);
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        go.AddComponent<engine::Image>();
        return go;
    }
    engine::GameObject& Element(const std::string& name, const engine::Vector2& position,
                                const engine::Vector2& size) {
        return Element(name, *canvasObject_, position, size);
    }

private:
    engine::GameObject* canvasObject_;
};

/// The screen centre of an object's rectangle.
inline engine::Vector2 CentreOf(const engine::GameObject& go) {
    return engine::RectTransform::ScreenRectOf(&go).center();
}

}  // namespace ui_testing
