/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and both setters go through
 * Set, which checks the group's rule, stores and shows the new state, turns the other toggles off
 * and raises the event last. Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) {
        old->Leave(*this);
    }
    group_ = group;
    // The group is remembered even while this toggle is not live; OnEnable joins it later.
    if (group == nullptr || !IsLive()) {
        return;
    }
    group->Join(*this);
    if (isOn_ && RulingGroup() != nullptr) {
        group->TurnOthersOff(*this, true);
    }
}

Graphic* Toggle::OnGraphic() const {
    return graphic_.Get();
}

void Toggle::SetOnGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::Fields(FieldVisitor& visitor) {
    PointerHandler::Fields(visitor);
    visitor("isOn", isOn_);
    visitor("graphic", graphic_);
    visitor("group", group_);
    visitor("onValueChanged", onValueChanged_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->Join(*this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) {
        group->Leave(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_ || (!on && !MayTurnOff())) {
        return;
    }
    // Stored before the others are turned off: their MayTurnOff looks for another member that is
    // on, and finds this one.
    isOn_ = on;
    ShowState();
    // Listeners of the other toggles run inside TurnOthersOff and may destroy this one, so it is
    // checked again before its own event is raised.
    const Ref<Toggle> self(this);
    if (ToggleGroup* group = on ? RulingGroup() : nullptr) {
        group->TurnOthersOff(*this, notify);
    }
    if (notify && self.Get() != nullptr) {
        onValueChanged_.Invoke(on);
    }
}

bool Toggle::MayTurnOff() const {
    const ToggleGroup* group = RulingGroup();
    // switchingAllOff_ lifts the rule while SetAllTogglesOff runs, so even the last toggle on may
    // go off.
    if (group == nullptr || group->allowSwitchOff_ || group->switchingAllOff_) {
        return true;
    }
    for (const Toggle* member : group->LiveMembers()) {
        if (member != this && member->isOn_) {
            return true;
        }
    }
    return false;
}

ToggleGroup* Toggle::RulingGroup() const {
    ToggleGroup* group = group_.Get();
    return group != nullptr && group->IsLive() && IsLive() ? group : nullptr;
}

void Toggle::ShowState() const {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

}  // namespace engine
