#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

void Component::Fields(FieldVisitor&) {}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_ != nullptr) {
        Lifecycle::RefreshComponent(*this);
    }
}

}  // namespace engine
