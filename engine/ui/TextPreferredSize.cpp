/*
 * Measures a label by laying it out in full at its drawn scale, then divides the pixel result back
 * into canvas units.
 */
#include "engine/ui/TextPreferredSize.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextPlacement.h"

namespace engine {

std::optional<float> TextPreferredSize(const Text& label, const RectTransform& rect,
                                       RectTransform::Axis axis) {
    TextMeasurer* measurer = TextMeasurer::Installed();
    const float pixelsPerUnit = LabelPixelsPerUnit(label);
    if (measurer == nullptr || pixelsPerUnit <= 0.0f) {
        return std::nullopt;
    }
    TextLayoutRequest request;
    request.text = label.GetText();
    request.richText = label.RichText();
    request.font = label.Font();
    request.fontSize = label.FontSize();
    request.pixelsPerUnit = pixelsPerUnit;
    // boxWidth is still 0 here, so nothing wraps and the answer does not depend on the rectangle's
    // present width.
    if (axis == RectTransform::Axis::Horizontal) {
        return static_cast<float>(TextLayout::Make(request, *measurer).Width()) / pixelsPerUnit;
    }
    // The height follows from the rectangle's current width, so that width must be settled before
    // this axis is asked for.
    request.boxWidth = static_cast<int>(std::lround(rect.Size().x * pixelsPerUnit));
    return static_cast<float>(TextLayout::Make(request, *measurer).Height()) / pixelsPerUnit;
}

}  // namespace engine
