/*
 * Keeps the fit choice for each axis of a rectangle, and passes changes made through the setters
 * to SetLayoutInput along with the owner.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    SetLayoutInput(Owner(), horizontalFit_, fit);
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    SetLayoutInput(Owner(), verticalFit_, fit);
}

bool ContentSizeFitter::Fits(Axis axis) const {
    const FitMode fit = axis == Axis::Horizontal ? horizontalFit_ : verticalFit_;
    return fit == FitMode::PreferredSize;
}

// A fitter that is present but not live counts as absent, so callers need no check of their own.
ContentSizeFitter* ContentSizeFitter::LiveOn(const SceneObject& object) {
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    return fitter != nullptr && fitter->IsLive() ? fitter : nullptr;
}

// Hands out the members directly, without going through SetLayoutInput as the setters do.
void ContentSizeFitter::Fields(FieldVisitor& visitor) {
    visitor("horizontalFit", horizontalFit_);
    visitor("verticalFit", verticalFit_);
}

}  // namespace engine
