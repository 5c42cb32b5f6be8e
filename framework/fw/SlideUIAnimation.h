#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace OrvFramework::Fw {

// Slides its UI panel in from one side or out to one side by moving both horizontal anchors
// 1.1 parent widths, over DurationTime seconds of game time with the default ease and no
// snapping. An "In" slide first puts the anchors 1.1 off to its side and brings them back to
// where they were; an "Out" slide takes them from where they are to 1.1 off. Only the anchors' x
// moves. OnAnimationFinish is raised once, when the anchor-maximum tween ends.
//
// With PlayOnAwake the slide of Type plays when the component is created. A slide asked for
// while another still runs completes the running one first (its finish event included), so two
// slides never pull the anchors at once and each slide finishes once.
//
// File fields: "PlayOnAwake" (bool, default false), "Type" (RightIn, LeftIn, RightOut or LeftOut;
// default RightIn), "DurationTime" (seconds, default 1), "OnAnimationFinish" (an event list).
class SlideUIAnimation final : public engine::Behaviour {
    ORV_COMPONENT(SlideUIAnimation)

  public:
    enum class AnimationType { RightIn = 0, LeftIn = 1, RightOut = 2, LeftOut = 3 };

    SlideUIAnimation() = default;

    // Places the panel and starts the slide; a value outside the four does nothing.
    void PlaySlide(AnimationType type);
    void OnSlideComplete();

    bool PlayOnAwake = false;
    AnimationType Type = AnimationType::RightIn;
    float DurationTime = 1.0f;
    engine::EventList OnAnimationFinish;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Sequence slide_;
};

void RegisterSlideUIAnimationComponents();

}  // namespace OrvFramework::Fw

namespace engine {

template <>
struct EnumNames<OrvFramework::Fw::SlideUIAnimation::AnimationType> {
    static constexpr std::string_view kWhat = "slide";
    static constexpr std::array<std::string_view, 4> kNames{"RightIn", "LeftIn", "RightOut",
                                                            "LeftOut"};
};

}  // namespace engine
