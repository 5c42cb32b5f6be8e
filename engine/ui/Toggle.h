#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ValueEventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch the pointer flips. A click on an interactable toggle turns it over; the
// on-graphic (a check mark, a highlight) is enabled while it is on and disabled while off.
//
// onValueChanged is raised only when the state changes, with the new state: the wired
// listeners, then the code listeners (see ValueEventList).
//
// In a live group the group keeps its rule (see ToggleGroup): turning this one on turns the
// others off first, and while the group does not allow switching off, the last toggle on
// cannot be turned off by itself (a click on it, or SetIsOn(false), keeps it on).
//
// File fields: "interactable", "isOn", "graphic" (the on-graphic), "group", "onValueChanged".
class Toggle final : public PointerHandler {
    ORV_COMPONENT(Toggle)

  public:
    bool IsOn() const { return isOn_; }
    // Changes the state by the group's rule and raises onValueChanged when it changed.
    // Callable from event lists as "SetIsOn".
    void SetIsOn(bool on);
    // Changes the state by the group's rule without raising anything, for code that must not
    // hear its own change back.
    void SetIsOnWithoutNotify(bool on);
    ValueEventList<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const;
    // Leaves the old group and joins the new one (null: none). Joining while on turns the
    // group's other toggles off.
    void SetGroup(ToggleGroup* group);
    Graphic* OnGraphic() const;
    void SetOnGraphic(Graphic* graphic);

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

  private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    // Whether the group's rule lets this toggle go off now.
    bool MayTurnOff() const;
    // The live group that keeps its rule over this toggle, or null.
    ToggleGroup* RulingGroup() const;
    void ShowState() const;

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ValueEventList<bool> onValueChanged_;
};

}  // namespace engine
