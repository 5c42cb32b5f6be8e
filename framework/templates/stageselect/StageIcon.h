#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One stage of the sample stage list: its number as text. The icon and the play button are
// parts of the template that the screen leaves alone.
//
// File fields: "_stageId" (a label), "_icon" (an image), "_playButton" (a button).
class StageIcon final : public engine::Behaviour {
    ORV_COMPONENT(StageIcon)

  public:
    StageIcon() = default;

    // The number label's text; empty without a label.
    std::string StageId() const;
    void SetStageId(std::string text);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::Text> _stageId;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _playButton;
};
