#pragma once

#include <nlohmann/json.hpp>

#include "framework/fw/ToggleWidgetTest.h"
#include "framework/templates/clear/ClearTemplateRegistration.h"

namespace cleartest {

// A fresh engine with the UI and the clear screen's components registered, and a meter whose
// background is 200 units wide with its needle (id 4) at the middle, raised 12 and 3 deep.
class ClearScreenTest : public widgettest::ToggleWidgetTest {
  protected:
    static constexpr float kWidth = 200.0f;

    ClearScreenTest() { OrvFramework::Fw::RegisterClearTemplateComponents(); }

    // The meter's object, its meter component carrying `meterFields`.
    static nlohmann::json MeterObject(nlohmann::json meterFields) {
        meterFields["type"] = "Meter";
        meterFields["id"] = 10;
        meterFields["_backgroud"] = Ref(2);
        meterFields["_needle"] = Ref(4);
        return {{"id", 1},
                {"name", "Meter"},
                {"components",
                 {{{"type", "RectTransform"}, {"sizeDelta", {kWidth, 40}}},
                  {{"type", "Image"}, {"id", 2}},
                  meterFields}},
                {"children",
                 {{{"id", 3},
                   {"name", "Needle"},
                   {"transform", {{"position", {0, 12, 3}}}},
                   {"components",
                    {{{"type", "RectTransform"}, {"sizeDelta", {8, 60}}},
                     {{"type", "Image"}, {"id", 4}}}}}}}};
    }
};

}  // namespace cleartest
