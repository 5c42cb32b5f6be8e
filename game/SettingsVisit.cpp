/*
 * Plays a user's visit to the settings overlay with simulated pointer events and logs the volume
 * seen on the way. step_ drives it: OnUpdate performs one step per frame, and a waiting step
 * simply leaves step_ as it is. The order is open, settle, press and release at half the track,
 * grab the handle there, drag it back to the first value, release, close. The controls found in
 * WaitOverlay serve the later steps. Fail and a finished visit both end in Done.
 */
#include "game/SettingsVisit.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneManager.h"
#include "game/OverlayOpener.h"

namespace {

const OrvFramework::Fw::SceneManager* SceneFlow() {
    const OrvFramework::Fw::Context* context = OrvFramework::Fw::Context::Current();
    return context != nullptr ? context->GetManager<OrvFramework::Fw::SceneManager>() : nullptr;
}

// Null means no scene flow or no tracked overlay; WaitOverlay takes it as not open yet, WaitClosed
// as closed.
engine::Scene* OverlayScene() {
    const auto* scenes = SceneFlow();
    return scenes != nullptr ? scenes->TrackedScene(SettingsVisit::kOverlayScene) : nullptr;
}

// The first live object of the scene with a T that is `wanted`.
template <class T, class Wanted>
T* FindIn(const engine::Scene& scene, Wanted wanted) {
    for (const auto& object : scene.Objects()) {
        if (object == nullptr || !object->ActiveInHierarchy()) {
            continue;
        }
        T* found = object->GetComponent<T>();
        if (found != nullptr && wanted(*found)) {
            return found;
        }
    }
    return nullptr;
}

// The centre of a control on the screen, when it is under a canvas.
std::optional<engine::Vector2> CentreOf(const engine::Component& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    const std::optional<engine::Rect> screen = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    if (!screen) {
        return std::nullopt;
    }
    return screen->Center();
}

// A finger's tap: down and up at one point within the frame.
void Tap(engine::Vector2 point) {
    // Not checked here: OnUpdate has found an event system in the same frame before any step runs.
    engine::EventSystem& events = *engine::EventSystem::Current();
    events.SimulatePointerDown(point);
    events.SimulatePointerUp(point);
}

}  // namespace

void SettingsVisit::OnUpdate() {
    // Done is left out so that a missing event system is reported once, not every frame.
    if (step_ != Step::Done && engine::EventSystem::Current() == nullptr) {
        Fail("there is no event system to press through");
        return;
    }
    Advance();
}

void SettingsVisit::Advance() {
    switch (step_) {
        case Step::OpenOverlay:
            return OpenOverlay();
        case Step::WaitOverlay:
            return WaitOverlay();
        case Step::Settle:
            return Settle();
        case Step::PressHalf:
            // Press and release fall in separate frames, unlike the taps on the buttons.
            return Press(0.5f, Step::ReleaseHalf);
        case Step::ReleaseHalf:
            return Release(0.5f, atHalf_, Step::GrabHandle);
        case Step::GrabHandle:
            return Press(0.5f, Step::DragBack);
        case Step::DragBack:
            // before_ is a slider value used as a track fraction, which matches for a range of 0
            // to 1: a volume of 0.8 is dropped at 80% of the width.
            return Move(before_, Step::ReleaseBack);
        case Step::ReleaseBack:
            return Release(before_, after_, Step::Close);
        case Step::Close:
            return Close();
        case Step::WaitClosed:
            return WaitClosed();
        case Step::Done:
            return;
    }
}

void SettingsVisit::OpenOverlay() {
    const OverlayOpener* opener = FindIn<OverlayOpener>(
        *Owner().GetScene(),
        [](const OverlayOpener& candidate) { return candidate.SceneName() == kOverlayScene; });
    const std::optional<engine::Vector2> centre =
        opener != nullptr ? CentreOf(*opener) : std::nullopt;
    // Empty both when no live opener names the overlay and when the opener has no place on the
    // screen.
    if (!centre) {
        return Fail("the play screen has no settings button");
    }
    Tap(*centre);
    step_ = Step::WaitOverlay;
}

void SettingsVisit::WaitOverlay() {
    const engine::Scene* overlay = OverlayScene();
    if (overlay == nullptr) {
        return;
    }
    slider_ = FindIn<engine::Slider>(*overlay, [](const engine::Slider&) { return true; });
    close_ = FindIn<engine::Button>(*overlay, [](const engine::Button& button) {
        return button.Owner().Name() == "CloseButton";
    });
    if (!slider_ || !close_) {
        return Fail("the settings overlay has no volume slider or close button");
    }
    step_ = Step::Settle;
}

void SettingsVisit::Settle() {
    settled_ += engine::Time::DeltaTime();
    if (settled_ < kSettleSeconds) {
        return;
    }
    // Read only after the settling time; this value is also where the handle is taken back to.
    before_ = slider_->Value();
    step_ = Step::PressHalf;
}

engine::Vector2 SettingsVisit::TrackPoint(float fraction) const {
    const auto* rect = slider_ ? slider_->GetComponent<engine::RectTransform>() : nullptr;
    const std::optional<engine::Rect> track = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    if (!track) {
        return engine::Vector2{0.0f};
    }
    // A track at x 100 with width 200 gives x 200 for 0.5, at half its height.
    return {track->x + track->width * fraction, track->y + track->height * 0.5f};
}

// On false the caller must return without setting step_, or the visit would leave Done again.
bool SettingsVisit::SliderThere() {
    if (!slider_) {
        Fail("the volume slider went away");
        return false;
    }
    return true;
}

void SettingsVisit::Press(float fraction, Step next) {
    if (!SliderThere()) {
        return;
    }
    engine::EventSystem::Current()->SimulatePointerDown(TrackPoint(fraction));
    step_ = next;
}

void SettingsVisit::Move(float fraction, Step next) {
    if (!SliderThere()) {
        return;
    }
    engine::EventSystem::Current()->SimulatePointerMove(TrackPoint(fraction));
    step_ = next;
}

void SettingsVisit::Release(float fraction, float& seen, Step next) {
    if (!SliderThere()) {
        return;
    }
    engine::EventSystem::Current()->SimulatePointerUp(TrackPoint(fraction));
    // Read after the pointer is up, so the value includes the release; seen is atHalf_ or after_.
    seen = slider_->Value();
    step_ = next;
}

void SettingsVisit::Close() {
    const std::optional<engine::Vector2> centre = close_ ? CentreOf(*close_) : std::nullopt;
    if (!centre) {
        return Fail("the close button went away");
    }
    Tap(*centre);
    step_ = Step::WaitClosed;
}

void SettingsVisit::WaitClosed() {
    if (OverlayScene() != nullptr) {
        return;
    }
    engine::Log::Plain("settings visit: volume " + std::to_string(before_) + ", then " +
                           std::to_string(atHalf_) + ", then " + std::to_string(after_),
                       Owner().Name());
    step_ = Step::Done;
}

// Leaves the overlay as it is: a visit that fails after opening it does not close it.
void SettingsVisit::Fail(const std::string& why) {
    engine::Log::Error("settings visit ends early: " + why, Owner().Name());
    step_ = Step::Done;
}
