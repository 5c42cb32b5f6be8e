/*
 * Turns a toggle's change events into an index event: OnCreate caches the toggle beside it and
 * subscribes a listener, which goes through OnToggleValueChanged to OnToggleEvent.
 */
#include "framework/fw/ToggleIndex.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace OrvFramework::Fw {

bool ToggleIndex::isOn() const {
    const engine::Toggle* toggle = _cachedToggle.Get();
    return toggle != nullptr && toggle->IsOn();
}

void ToggleIndex::SetIsOn(bool on) {
    if (engine::Toggle* toggle = _cachedToggle.Get()) {
        toggle->SetIsOn(on);
    }
}

void ToggleIndex::OnToggleValueChanged(bool isOn) {
    if (isOn) {
        OnToggleEvent.Invoke(Index);
    }
}

void ToggleIndex::Fields(engine::FieldVisitor& v) {
    v("Index", Index);
    v("OnToggleEvent", OnToggleEvent);
}

void ToggleIndex::OnCreate() {
    engine::Toggle* toggle = GetComponent<engine::Toggle>();
    // Stored before the null test, so isOn and SetIsOn go through the same reference whether or
    // not a toggle was found.
    _cachedToggle = toggle;
    if (toggle == nullptr) {
        engine::Log::Error("ToggleIndex: no toggle on its object", Owner().Name());
        return;
    }
    // The listener captures a Ref instead of `this`, so a change that arrives after this component
    // is destroyed is dropped.
    const engine::Ref<ToggleIndex> self(this);
    toggle->OnValueChanged().AddListener([self](const bool& on) {
        if (ToggleIndex* alive = self.Get()) {
            alive->OnToggleValueChanged(on);
        }
    });
}

}  // namespace OrvFramework::Fw
