#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueEventList.h"

namespace engine {
class Toggle;
}

namespace OrvFramework::Fw {

// Gives the toggle on its own object an index, and raises OnToggleEvent with it each time the
// toggle turns on; turning off raises nothing. It takes the toggle when it is created (one error
// line when its object has none; then it reads off and setting it does nothing).
//
// File fields: "Index", "OnToggleEvent" (raised with Index).
class ToggleIndex final : public engine::Behaviour {
    ORV_COMPONENT(ToggleIndex)

  public:
    ToggleIndex() = default;

    int Index = 0;
    engine::ValueEventList<int> OnToggleEvent;

    // The toggle's state; setting it raises the toggle's own event when it changes. Callable
    // from event lists as "SetIsOn".
    bool isOn() const;
    void SetIsOn(bool on);
    // The listener on its own toggle.
    void OnToggleValueChanged(bool isOn);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::Ref<engine::Toggle> _cachedToggle;
};

}  // namespace OrvFramework::Fw
