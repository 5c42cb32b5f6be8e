#pragma once

#include <array>
#include <string_view>

#include "engine/async/BoundTask.h"
#include "engine/core/CancellationSource.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ValueEventList.h"
#include "engine/tween/Tween.h"

namespace OrvFramework::Fw {

// One page of a TabViewController: the object it sits on is the page, its rectangle's width
// the slide's measure. When it is created (its object first active) it measures that width and
// hides its object; the first time it starts after that it raises _onStartDisplay with itself,
// once in its life.
//
// Slides move the local x over 0.5 s of game time (default ease, no snapping) between the rest
// position 0 and 1.1 widths off to one side. A slide-out hides the page 500 ms of real time after
// it starts.
//
// Each of SetActive, SlideIn and SlideOut first ends what an earlier one left running on the
// page: the tween stops where it is and a pending hide is called off. So showing a page again
// within the 500 ms of its slide-out keeps it shown, and two slides never pull one page at once.
// A page destroyed before its hide is never touched by it.
//
// File fields: "_onStartDisplay" (an event list; a listener without an argument of its own is
// given the page), "_content" (an object reference).
class ItemDisplayView final : public engine::Behaviour {
    ORV_COMPONENT(ItemDisplayView)

  public:
    enum class Direction { Right = 0, Left = 1 };

    // How far off a slid-out page rests, in widths of the page, and how long slides take.
    static constexpr float kOffScreenWidths = 1.1f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHideDelaySeconds = 0.5f;

    ItemDisplayView() = default;

    void SetActive(bool active);
    void SlideIn(Direction direction);
    void SlideOut(Direction direction);

    engine::SceneObject* Content() const { return _content.Get(); }
    float Width() const { return _width; }
    engine::ValueEventList<engine::Ref<ItemDisplayView>>& OnStartDisplay() {
        return _onStartDisplay;
    }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;

  private:
    // The local x 1.1 widths off to the side; `otherwise` for a value outside the enumeration.
    float OffScreenX(Direction direction, float otherwise) const;
    void StopRunningSlide();
    engine::BoundTask<> HideAfterDelay(engine::CancellationToken hideToken);

    float _width = 0.0f;
    engine::ValueEventList<engine::Ref<ItemDisplayView>> _onStartDisplay;
    engine::Ref<engine::SceneObject> _content;

    engine::Tween slide_;
    engine::CancellationSource pendingHide_;
};

}  // namespace OrvFramework::Fw

namespace engine {

template <>
struct EnumNames<OrvFramework::Fw::ItemDisplayView::Direction> {
    static constexpr std::string_view kWhat = "direction";
    static constexpr std::array<std::string_view, 2> kNames{"Right", "Left"};
};

}  // namespace engine
