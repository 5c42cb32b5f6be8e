/*
 * Mirrors a toggle's state in a colour tween and a knob tween joined in one sequence. The first
 * frame measures the knob, subscribes to the toggle and plays a zero-length switch; later value
 * changes replay it at full duration.
 */
#include "framework/fw/IOSStyleToggle.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace OrvFramework::Fw {

void IOSStyleToggle::SwitchToggle(bool) {
    PlaySwitch(SwitchDuration);
}

void IOSStyleToggle::PlaySwitch(float duration) {
    const engine::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) {
        return;
    }
    // The state is read from the toggle itself, so the first display and the listener share this
    // path.
    const bool on = toggle->IsOn();
    _sequence.Complete();
    _sequence = engine::Sequence{};
    if (engine::Image* background = _backgroundImage.Get()) {
        _sequence.Join(engine::TweenColor(*background, on ? OnColor : OffColor, duration));
    }
    if (engine::RectTransform* handle = _handle.Get()) {
        _sequence.Join(engine::TweenAnchoredX(*handle, on ? _handleOffsetX : -_handleOffsetX,
                                              duration * 0.5f));
    }
}

void IOSStyleToggle::Fields(engine::FieldVisitor& v) {
    v("_toggle", _toggle);
    v("_backgroundImage", _backgroundImage);
    v("_handle", _handle);
}

void IOSStyleToggle::OnFirstFrame() {
    if (const engine::RectTransform* handle = _handle.Get()) {
        // Either side works as the authored position: -20 and 20 both give 20.
        _handleOffsetX = std::abs(handle->AnchoredPosition().x);
    }
    if (engine::Toggle* toggle = _toggle.Get()) {
        // The listener holds a Ref, not a raw pointer, so a toggle that outlives this component
        // calls nothing.
        const engine::Ref<IOSStyleToggle> self(this);
        toggle->OnValueChanged().AddListener([self](const bool& on) {
            if (IOSStyleToggle* alive = self.Get()) {
                alive->SwitchToggle(on);
            }
        });
    }
    // Must follow the measuring above, or the knob would be sent to offset 0.
    PlaySwitch(0.0f);
}

}  // namespace OrvFramework::Fw
