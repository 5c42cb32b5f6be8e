#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

// One group of stages on the sample stage-select screen: its caption, a progress bar with the
// progress as text, and a button that opens the group's stage list.
//
// File fields: "_stageGroupText", "_slider", "_sliderText" (labels and a slider), "_button".
// Parts left null are skipped.
class StageGroup final : public engine::Behaviour {
    ORV_COMPONENT(StageGroup)

  public:
    // Between the value and the maximum in the progress text: "4 / 10".
    static constexpr std::string_view kProgressSeparator = " / ";

    StageGroup() = default;

    std::string StageGroupText() const;
    void SetStageGroupText(std::string text);
    engine::Button* Button() const;

    // Shows `value` of `max` on the bar and as text. The maximum goes first, so a value above
    // the bar's old maximum is not cut down to it.
    void SetGroupInfo(int max, int value);

    engine::Slider* ProgressSlider() const;
    std::string SliderText() const;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::Text> _stageGroupText;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _sliderText;
    engine::Ref<engine::Button> _button;
};
