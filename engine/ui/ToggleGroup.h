#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Turning one on turns every other one of the group off
// first (their onValueChanged is raised, in the order they joined), and only then raises the
// new one's: so whoever hears that one finds exactly it on in the group. Without
// allowSwitchOff (the default) the toggle that is on stays on until another turns on.
//
// Toggles join while they are live (enabled on an active object). The group rules only while
// it is live itself; it does not repair the state a scene starts in.
//
// File fields: "allowSwitchOff".
class ToggleGroup final : public Behaviour {
    ORV_COMPONENT(ToggleGroup)

  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // The member toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Turns every member off, raising their events, whatever allowSwitchOff says.
    void SetAllTogglesOff();

    void Fields(FieldVisitor& visitor) override;

  private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    // Turns the other members off, raising their events when `notify`.
    void TurnOthersOff(const Toggle& keep, bool notify);
    std::vector<Toggle*> LiveMembers() const;

    bool allowSwitchOff_ = false;
    bool switchingAllOff_ = false;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
