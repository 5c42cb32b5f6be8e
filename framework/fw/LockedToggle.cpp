/*
 * Keeps an on flag and a lock flag and derives the alpha of two layers from them. Both setters end
 * in the same layer update, and clicks go through the toggle setter, so the lock is enforced in
 * one place.
 */
#include "framework/fw/LockedToggle.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace OrvFramework::Fw {
namespace {

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, bool shown) {
    if (engine::CanvasGroup* alive = group.Get()) {
        alive->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

}  // namespace

void LockedToggle::SetToggled(bool isOn) {
    if (_isLocked) {
        return;
    }
    _isOn = isOn;
    ShowLayers();
}

void LockedToggle::SetLocked(bool locked) {
    _isLocked = locked;
    ShowLayers();
}

void LockedToggle::OnTouchArea() {
    SetToggled(!_isOn);
    // Raised after the flip, so listeners read the new state, or the unchanged one while locked.
    OnTouch.Invoke(engine::Ref<LockedToggle>(this));
}

void LockedToggle::Fields(engine::FieldVisitor& v) {
    v("_toggledCanvasGroup", _toggledCanvasGroup);
    v("_lockedCanvasGroup", _lockedCanvasGroup);
    v("_touchArea", _touchArea);
    v("_isOn", _isOn);
    v("_isLocked", _isLocked);
    v("OnTouch", OnTouch);
}

void LockedToggle::OnFirstFrame() {
    // With the lock set, the SetToggled call below returns early; this call has already shown the
    // layers, and _isOn keeps its loaded value.
    SetLocked(_isLocked);
    SetToggled(_isOn);
    if (engine::Button* touchArea = _touchArea.Get()) {
        const engine::Ref<LockedToggle> self(this);
        touchArea->OnClick().AddListener([self] {
            if (LockedToggle* alive = self.Get()) {
                alive->OnTouchArea();
            }
        });
    }
}

void LockedToggle::ShowLayers() const {
    SetAlpha(_lockedCanvasGroup, _isLocked);
    // The on state survives a lock: on and locked hides this layer, and unlocking shows it again.
    SetAlpha(_toggledCanvasGroup, _isOn && !_isLocked);
}

}  // namespace OrvFramework::Fw
