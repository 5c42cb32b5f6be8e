/*
 * Turns a clamped value into the needle's local x, using a background width measured once in
 * OnCreate.
 */
#include "framework/templates/clear/Meter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/TransformExtentions.h"

namespace OrvFramework::Fw {

void Meter::SetValue(float value) {
    // NaN would clamp to itself and put the needle nowhere.
    _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (engine::Image* needle = _needle.Get()) {
        // With a width of 200, a value of 0.75 gives 150 - 100 = 50, right of the middle.
        TransformExtentions::SetLocalPositionX(&needle->GetTransform(),
                                               _value * _backgroundWidth - _backgroundWidth * 0.5f);
    }
}

void Meter::Fields(engine::FieldVisitor& v) {
    v("_backgroud", _backgroud);
    v("_needle", _needle);
    v("_value", _value);
}

void Meter::OnCreate() {
    if (const engine::Image* background = _backgroud.Get()) {
        // Without a background or its RectTransform the width stays 0, and each value puts the
        // needle at x 0.
        if (const auto* rect = background->Owner().GetComponent<engine::RectTransform>()) {
            _backgroundWidth = rect->LocalRect().width;
        }
    }
}

}  // namespace OrvFramework::Fw
