#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

// The autoplay bot's look at the settings before its first stage, as a person's taps: it
// presses the play screen's settings button, waits for the overlay to slide in, presses the
// volume slider's track at its middle (0.5), drags the handle back to where it was, and presses
// the overlay's close button, all through pointer events of the current event system. Done
// once the overlay is gone again; a step that finds nothing to press writes one error line and
// ends the visit, so the stage is still played.
class SettingsVisit final : public engine::Behaviour {
    ORV_COMPONENT(SettingsVisit)

  public:
    static constexpr std::string_view kOverlayScene = "Setting";
    // Game time given to the overlay's slide-in before the slider is touched.
    static constexpr float kSettleSeconds = 1.0f;

    SettingsVisit() = default;

    bool IsDone() const { return step_ == Step::Done; }

  protected:
    void OnUpdate() override;

  private:
    enum class Step {
        OpenOverlay,
        WaitOverlay,
        Settle,
        PressHalf,
        ReleaseHalf,
        GrabHandle,
        DragBack,
        ReleaseBack,
        Close,
        WaitClosed,
        Done
    };

    void Advance();
    void OpenOverlay();
    void WaitOverlay();
    void Settle();
    // Each pointer step on the slider's track goes on to `next`.
    void Press(float fraction, Step next);
    void Move(float fraction, Step next);
    // Lifts the pointer and notes the slider's value in `seen`.
    void Release(float fraction, float& seen, Step next);
    // False (after the error line) once the slider has gone.
    bool SliderThere();
    void Close();
    void WaitClosed();
    void Fail(const std::string& why);
    engine::Vector2 TrackPoint(float fraction) const;

    Step step_ = Step::OpenOverlay;
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::Button> close_;
    float settled_ = 0.0f;
    // The slider's value before the visit, after the press at its middle, and after the drag.
    float before_ = 0.0f;
    float atHalf_ = 0.0f;
    float after_ = 0.0f;
};
