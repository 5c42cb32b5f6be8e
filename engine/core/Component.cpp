/*
 * Numbers a component's type on first request and passes changes of the enabled flag on to the
 * lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

void Component::Fields(FieldVisitor&) {}

ComponentTypeId Component::AssignTypeId() const {
    // Dereferencing gives the run-time type, not Component.
    typeId_ = ComponentTypes::IdOf(typeid(*this));
    return typeId_;
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an owner, only the flag changes.
    if (owner_ != nullptr) {
        Lifecycle::RefreshComponent(*this);
    }
}

}  // namespace engine
