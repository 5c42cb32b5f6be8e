#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectFile.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiReset.h"
#include "framework/fw/ToggleWidgetRegistration.h"
#include "support/EngineTest.h"

namespace widgettest {

// A fresh engine with the UI and the toggle widgets registered; objects come from documents
// as a scene file would give them.
class ToggleWidgetTest : public testsupport::EngineTest {
  protected:
    ToggleWidgetTest() {
        engine::ResetUiState();
        engine::RegisterUiComponents();
        OrvFramework::Fw::RegisterToggleWidgetComponents();
    }
    ~ToggleWidgetTest() override { engine::ResetUiState(); }

    // The root objects built from `objects` (a JSON list), in order.
    std::vector<engine::SceneObject*> Build(const nlohmann::json& objects) {
        engine::BuiltObjects built =
            engine::BuildObjects(nlohmann::json{{"objects", objects}}, "widgets.json");
        EXPECT_TRUE(built.Ok()) << built.error;
        return engine::PlaceBuiltObjects(std::move(built), *scene_);
    }

    static nlohmann::json Ref(int id) { return {{"ref", id}}; }
};

}  // namespace widgettest
