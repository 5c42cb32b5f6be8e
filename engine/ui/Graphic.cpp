/*
 * Combines a graphic's own colour with the alpha inherited from canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::EffectiveColor() const {
    // Works on a copy, so color_ keeps its own alpha and repeated calls do not compound.
    Color color = color_;
    color.a *= CanvasGroup::AlphaAt(Owner());
    return color;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Fields(FieldVisitor& visitor) {
    visitor("color", color_);
    visitor("raycastTarget", raycastTarget_);
}

}  // namespace engine
