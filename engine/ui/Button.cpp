#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && IsLive() && CanvasGroup::InteractableAt(Owner());
}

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
    visitor("interactable", interactable_);
    visitor("onClick", onClick_);
}

}  // namespace engine
