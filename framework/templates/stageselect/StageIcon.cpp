/*
 * Keeps the stage number only as its label's text: setting and reading both go to the label, so
 * without one a number that is set is dropped.
 */
#include "framework/templates/stageselect/StageIcon.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StageIcon::Fields(engine::FieldVisitor& v) {
    v("_stageId", _stageId);
    v("_icon", _icon);
    v("_playButton", _playButton);
}

std::string StageIcon::StageId() const {
    const engine::Text* label = _stageId.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void StageIcon::SetStageId(std::string text) {
    if (engine::Text* label = _stageId.Get()) {
        label->SetText(std::move(text));
    }
}
