#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace OrvFramework::Fw {

// Shows a UI toggle as a sliding switch: its background fades between OffColor and OnColor
// while its knob slides along its anchored x, resting at +_handleOffsetX when on and at
// -_handleOffsetX when off.
//
// When it starts it takes _handleOffsetX from the knob's anchored x (its size, whichever side
// the scene put it on), listens to the toggle's value changes, and shows the toggle's state at
// once. Each switch first completes the one still running, so it starts from the end values.
//
// File fields: "_toggle", "_backgroundImage", "_handle".
class IOSStyleToggle final : public engine::Behaviour {
    ORV_COMPONENT(IOSStyleToggle)

  public:
    static constexpr engine::Color OffColor{0.92f, 0.92f, 0.92f, 1.0f};
    static constexpr engine::Color OnColor{0.2f, 0.84f, 0.3f, 1.0f};
    static constexpr float SwitchDuration = 0.36f;

    IOSStyleToggle() = default;

    // The toggle's value-changed listener: plays the switch over SwitchDuration, whatever
    // `isOn` says.
    void SwitchToggle(bool isOn);
    // Plays the switch to the toggle's current state: the colour over `duration`, the knob over
    // half of it.
    void PlaySwitch(float duration);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _handle;
    float _handleOffsetX = 0.0f;
    engine::Sequence _sequence;
};

}  // namespace OrvFramework::Fw
