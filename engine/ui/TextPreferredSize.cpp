#include "engine/ui/TextPreferredSize.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

std::optional<float> TextPreferredSize(const Text& label, const RectTransform& rect,
                                       RectTransform::Axis axis) {
    TextMeasurer* measurer = TextMeasurer::Installed();
    // As the renderer draws it: one canvas unit takes the label's world scale in pixels.
    const float pixelsPerUnit = std::abs(label.GetTransform().LossyScale().y);
    if (measurer == nullptr || pixelsPerUnit <= 0.0f) {
        return std::nullopt;
    }
    TextLayoutRequest request;
    request.text = label.GetText();
    request.richText = label.RichText();
    request.font = label.Font();
    request.fontSize = label.FontSize();
    request.pixelsPerUnit = pixelsPerUnit;
    if (axis == RectTransform::Axis::Horizontal) {
        return static_cast<float>(TextLayout::Make(request, *measurer).Width()) / pixelsPerUnit;
    }
    request.boxWidth = static_cast<int>(std::lround(rect.Size().x * pixelsPerUnit));
    return static_cast<float>(TextLayout::Make(request, *measurer).Height()) / pixelsPerUnit;
}

}  // namespace engine
