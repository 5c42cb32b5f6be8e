#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiReset.h"
#include "support/EngineTest.h"

namespace uitest {

// A fresh engine with the UI registered and the default 1080 x 1920 screen.
class UiTest : public testsupport::EngineTest {
  protected:
    UiTest() {
        engine::ResetUiState();
        engine::RegisterUiComponents();
    }
    ~UiTest() override { engine::ResetUiState(); }

    engine::Canvas& MakeCanvas(std::string name = "Canvas") {
        return Create(std::move(name)).AddComponent<engine::Canvas>();
    }

    // A rectangle under `parent` pinned at one anchor point.
    engine::RectTransform& MakeRect(engine::SceneObject& parent, std::string name,
                                    engine::Vector2 anchor, engine::Vector2 position,
                                    engine::Vector2 size) {
        engine::SceneObject& object = Create(std::move(name));
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // An image with a button, centred at `centre` in screen pixels on a scale-1 canvas.
    engine::Button& MakeButton(engine::SceneObject& parent, std::string name,
                               engine::Vector2 centre, engine::Vector2 size) {
        engine::RectTransform& rect =
            MakeRect(parent, std::move(name), engine::Vector2{0.0f}, centre, size);
        rect.Owner().AddComponent<engine::Image>();
        return rect.Owner().AddComponent<engine::Button>();
    }
};

}  // namespace uitest
