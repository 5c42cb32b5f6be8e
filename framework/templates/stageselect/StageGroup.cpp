/*
 * Shows a stage group's caption and progress on its widgets and hands out the button for the
 * presenter to listen to. The texts live only in the labels: the getters read them back from there
 * and return an empty string without a label.
 */
#include "framework/templates/stageselect/StageGroup.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void StageGroup::Fields(engine::FieldVisitor& v) {
    v("_stageGroupText", _stageGroupText);
    v("_slider", _slider);
    v("_sliderText", _sliderText);
    v("_button", _button);
}

std::string StageGroup::StageGroupText() const {
    const engine::Text* label = _stageGroupText.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void StageGroup::SetStageGroupText(std::string text) {
    if (engine::Text* label = _stageGroupText.Get()) {
        label->SetText(std::move(text));
    }
}

std::string StageGroup::SliderText() const {
    const engine::Text* label = _sliderText.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void StageGroup::SetGroupInfo(int max, int value) {
    if (engine::Slider* slider = _slider.Get()) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValue(static_cast<float>(value));
    }
    if (engine::Text* label = _sliderText.Get()) {
        // Built from the arguments, not read back from the slider, so the text shows the numbers
        // as given: 4 of 10 reads "4 / 10", and 12 of 10 would read "12 / 10" whatever the bar
        // shows.
        label->SetText(std::to_string(value) + std::string(kProgressSeparator) +
                       std::to_string(max));
    }
}

// May be null, so callers check it before adding a listener.
engine::Button* StageGroup::Button() const {
    return _button.Get();
}

engine::Slider* StageGroup::ProgressSlider() const {
    return _slider.Get();
}
