/*
 * Keeps the list of joined toggles and turns them off, either all of them or all but one. Toggles
 * add and remove themselves through Join and Leave, and the change itself runs in Toggle::Set,
 * which reads this group's flags back through MayTurnOff.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = LiveMembers();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff() {
    // Restored however the listeners leave (they may throw), unless one took the group down.
    struct Allowance {
        Ref<ToggleGroup> group;
        ~Allowance() {
            if (ToggleGroup* alive = group.Get()) {
                alive->switchingAllOff_ = false;
            }
        }
    } allowance{Ref<ToggleGroup>(this)};
    switchingAllOff_ = true;
    // Walks a copy, because listeners run by SetIsOn may join or leave toggles and so change
    // members_ during the loop.
    for (const Ref<Toggle>& member : std::vector<Ref<Toggle>>(members_)) {
        if (Toggle* toggle = member.Get()) {
            toggle->SetIsOn(false);
        }
    }
}

void ToggleGroup::Fields(FieldVisitor& visitor) {
    visitor("allowSwitchOff", allowSwitchOff_);
}

void ToggleGroup::Join(Toggle& toggle) {
    const Ref<Toggle> ref(toggle);
    // A repeated Join changes nothing, so a toggle is listed once and one Leave is enough.
    if (std::find(members_.begin(), members_.end(), ref) == members_.end()) {
        members_.push_back(ref);
    }
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase(members_, Ref<Toggle>(toggle));
}

void ToggleGroup::TurnOthersOff(const Toggle& keep, bool notify) {
    // A listener may change the membership, or destroy a member at once.
    for (const Ref<Toggle>& member : std::vector<Ref<Toggle>>(members_)) {
        Toggle* toggle = member.Get();
        if (toggle != nullptr && toggle != &keep) {
            // A toggle that is already off returns from Set at once, so only those that were on
            // raise an event.
            toggle->Set(false, notify);
        }
    }
}

std::vector<Toggle*> ToggleGroup::LiveMembers() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& member : members_) {
        // References whose toggle is gone are passed over but stay in members_.
        if (Toggle* toggle = member.Get()) {
            live.push_back(toggle);
        }
    }
    return live;
}

}  // namespace engine
