#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

void Button::Click() {
    TryClick();
}

bool Button::TryClick() {
    if (!IsInteractable()) {
        return false;
    }
    Raise();
    return true;
}

void Button::Raise() {
    const Ref<Button> self(this);
    // A listener may take the button down with it; the copy keeps the list being walked alive.
    const EventList listeners = onClick_;
    listeners.Invoke();
    if (self.Get() == nullptr) {
        return;
    }
    clicked_.OnNext(Unit{});
}

void Button::Fields(FieldVisitor& visitor) {
    PointerHandler::Fields(visitor);
    visitor("onClick", onClick_);
}

}  // namespace engine
