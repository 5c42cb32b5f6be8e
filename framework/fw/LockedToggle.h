#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueEventList.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace OrvFramework::Fw {

// A two-state button with a lock. While locked its state is frozen and the locked overlay
// shows, but touches are still reported. The on-state layer shows (alpha 1) only while on and
// unlocked; the locked overlay only while locked. Changes are immediate.
//
// When it starts it applies _isLocked, then _isOn, and listens to the touch area's clicks.
//
// File fields: "_toggledCanvasGroup", "_lockedCanvasGroup", "_touchArea", "_isOn", "_isLocked",
// "OnTouch" (raised on every touch, locked or not, with this toggle).
class LockedToggle final : public engine::Behaviour {
    ORV_COMPONENT(LockedToggle)

  public:
    LockedToggle() = default;

    bool IsOn() const { return _isOn; }
    bool IsLocked() const { return _isLocked; }
    // Sets the state, unless locked.
    void SetToggled(bool isOn);
    void SetLocked(bool locked);
    // The touch area's click listener: flips the state (unless locked), then raises OnTouch.
    void OnTouchArea();

    // Raised on every touch, locked or not, with this toggle.
    engine::ValueEventList<engine::Ref<LockedToggle>> OnTouch;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    void ShowLayers() const;

    engine::Ref<engine::CanvasGroup> _toggledCanvasGroup;
    engine::Ref<engine::CanvasGroup> _lockedCanvasGroup;
    engine::Ref<engine::Button> _touchArea;
    bool _isOn = false;
    bool _isLocked = false;
};

}  // namespace OrvFramework::Fw
