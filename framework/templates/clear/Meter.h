#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace OrvFramework::Fw {

// A needle across a background, placed by a value from 0 to 1: 0 puts it half the
// background's width left of the middle, 0.5 in the middle, 1 half the width right. The
// needle's local x of 0 is the background's middle (the scene places it so); only its local x
// moves.
//
// The background's width is measured once, when the meter is created. The file's value is not
// shown until Value is first set.
//
// File fields: "_backgroud" (the background image; the name is spelled so), "_needle",
// "_value".
class Meter final : public engine::Behaviour {
    ORV_COMPONENT(Meter)

  public:
    Meter() = default;

    float Value() const { return _value; }
    // Clamps to 0..1 (NaN counts as 0), keeps it and moves the needle.
    void SetValue(float value);

    float BackgroundWidth() const { return _backgroundWidth; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::Ref<engine::Image> _backgroud;
    engine::Ref<engine::Image> _needle;
    float _value = 0.0f;
    float _backgroundWidth = 0.0f;
};

}  // namespace OrvFramework::Fw
