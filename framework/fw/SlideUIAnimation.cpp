/*
 * Moves a panel by tweening the x of both its anchors. OnCreate caches the RectTransform and may
 * start a slide; PlaySlide turns the type into a signed shift, ends whatever slide_ still runs,
 * then builds a new pair of tweens in it. The end of the second tween leads to OnSlideComplete,
 * which raises the finish event.
 */
#include "framework/fw/SlideUIAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace OrvFramework::Fw {
namespace {

// How far a slide carries the anchors, in widths of the parent.
constexpr float kSlideDistance = 1.1f;

engine::Vector2 ShiftedX(engine::Vector2 anchor, float by) {
    return {anchor.x + by, anchor.y};
}

}  // namespace

void SlideUIAnimation::Fields(engine::FieldVisitor& v) {
    v("PlayOnAwake", PlayOnAwake);
    v("Type", Type);
    v("DurationTime", DurationTime);
    v("OnAnimationFinish", OnAnimationFinish);
}

void SlideUIAnimation::OnCreate() {
    _rectTransform = GetComponent<engine::RectTransform>();
    if (PlayOnAwake) {
        PlaySlide(Type);
    }
}

void SlideUIAnimation::PlaySlide(AnimationType type) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        engine::Log::Error("SlideUIAnimation needs a RectTransform on its own object",
                           Owner().Name());
        return;
    }
    float shift = 0.0f;
    bool comesIn = false;
    switch (type) {
        case AnimationType::RightIn:
            shift = kSlideDistance;
            comesIn = true;
            break;
        case AnimationType::LeftIn:
            shift = -kSlideDistance;
            comesIn = true;
            break;
        case AnimationType::RightOut:
            shift = kSlideDistance;
            break;
        case AnimationType::LeftOut:
            shift = -kSlideDistance;
            break;
        // Returning here, before slide_.Complete(), leaves a running slide untouched by an unknown
        // value.
        default:
            return;
    }
    // Must come before the anchors are read: read in mid-slide, they would become the new slide's
    // start or resting place.
    slide_.Complete();
    const engine::Vector2 foundMin = rect->AnchorMin();
    const engine::Vector2 foundMax = rect->AnchorMax();
    engine::Vector2 targetMin = ShiftedX(foundMin, shift);
    engine::Vector2 targetMax = ShiftedX(foundMax, shift);
    // With anchors x from 0 to 1, RightIn jumps to 1.1 and 2.1 and tweens back to 0 and 1, while
    // LeftOut stays put and tweens to -1.1 and -0.1.
    if (comesIn) {
        rect->SetAnchorMin(targetMin);
        rect->SetAnchorMax(targetMax);
        targetMin = foundMin;
        targetMax = foundMax;
    }
    // The callback holds a Ref, so a slide that ends after the component is gone calls nothing.
    const engine::Ref<SlideUIAnimation> self(this);
    slide_ = engine::Sequence();
    slide_.Join(engine::TweenAnchorMin(*rect, targetMin, DurationTime))
        .Join(engine::TweenAnchorMax(*rect, targetMax, DurationTime, {.onComplete = [self] {
            if (SlideUIAnimation* live = self.Get()) {
                live->OnSlideComplete();
            }
        }}));
}

void SlideUIAnimation::OnSlideComplete() {
    OnAnimationFinish.Invoke();
}

void RegisterSlideUIAnimationComponents() {
    engine::ComponentRegistry::Register<SlideUIAnimation>();
    engine::Operations::Register<SlideUIAnimation, SlideUIAnimation::AnimationType>(
        "PlaySlide", &SlideUIAnimation::PlaySlide);
    engine::Operations::Register<SlideUIAnimation>("OnSlideComplete",
                                                   &SlideUIAnimation::OnSlideComplete);
}

}  // namespace OrvFramework::Fw
