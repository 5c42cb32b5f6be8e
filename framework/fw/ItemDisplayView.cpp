/*
 * Shows, hides and slides one page by its local x and its object's active flag. Every public
 * change first stops the running tween and the pending hide, then sets its own start position. The
 * width measured on creation scales both slide directions.
 */
#include "framework/fw/ItemDisplayView.h"

#include "engine/async/FrameWait.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/TransformExtentions.h"

namespace OrvFramework::Fw {

void ItemDisplayView::Fields(engine::FieldVisitor& v) {
    v("_onStartDisplay", _onStartDisplay);
    v("_content", _content);
}

void ItemDisplayView::OnCreate() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) {
        // Measured this once, so a later resize does not change the slide distance.
        _width = rect->Size().x;
    } else {
        engine::Log::Error(
            "ItemDisplayView needs a RectTransform on its own object; its width "
            "counts as 0",
            Owner().Name());
    }
    Owner().SetActive(false);
}

void ItemDisplayView::OnFirstFrame() {
    _onStartDisplay.Invoke(engine::Ref<ItemDisplayView>(this));
}

void ItemDisplayView::SetActive(bool active) {
    StopRunningSlide();
    if (active) {
        TransformExtentions::SetLocalPositionX(&GetTransform(), 0.0f);
    }
    Owner().SetActive(active);
}

void ItemDisplayView::SlideIn(Direction direction) {
    StopRunningSlide();
    // Placed before the object is activated, so the page does not appear at its old position
    // first. A direction outside the enumeration leaves x as it is.
    TransformExtentions::SetLocalPositionX(&GetTransform(),
                                           OffScreenX(direction, GetTransform().LocalPosition().x));
    Owner().SetActive(true);
    slide_ = engine::TweenLocalX(GetTransform(), 0.0f, kSlideSeconds);
}

void ItemDisplayView::SlideOut(Direction direction) {
    StopRunningSlide();
    TransformExtentions::SetLocalPositionX(&GetTransform(), 0.0f);
    // A page 400 wide slides to about 440 for Right and -440 for Left.
    slide_ = engine::TweenLocalX(GetTransform(), OffScreenX(direction, 0.0f), kSlideSeconds);
    // The token must come from the source that StopRunningSlide has just made; one taken earlier
    // would already be cancelled.
    HideAfterDelay(pendingHide_.Token()).Forget("ItemDisplayView.SlideOut");
}

engine::BoundTask<> ItemDisplayView::HideAfterDelay(engine::CancellationToken hideToken) {
    co_await engine::DelayRealtime(kHideDelaySeconds, hideToken);
    Owner().SetActive(false);
}

float ItemDisplayView::OffScreenX(Direction direction, float otherwise) const {
    switch (direction) {
        case Direction::Right:
            return kOffScreenWidths * _width;
        case Direction::Left:
            return -kOffScreenWidths * _width;
    }
    // Reached only by a value cast from outside the enumeration, for which each caller supplies
    // its own fallback.
    return otherwise;
}

void ItemDisplayView::StopRunningSlide() {
    slide_.Kill();
    // Replacing the source cancels the hide waiting on the old one.
    pendingHide_ = engine::CancellationSource();
}

}  // namespace OrvFramework::Fw
