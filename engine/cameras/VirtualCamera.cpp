/*
 * Keeps a registry of enabled virtual cameras, picks the one the view should take and works out
 * where it places the view. OnEnable stamps the camera with a rising order number and lists it,
 * OnDisable takes it out, and Highest compares priority first and that number second. Placement is
 * computed on each call from the targets' current transforms.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Registry {
    // Handles rather than pointers: a camera leaves in OnDisable, and a handle also reads null
    // should memory ever go without that hook.
    std::vector<Ref<VirtualCamera>> live;
    // Raised before use, so the first camera enabled gets 1; a camera enabled again gets a new,
    // higher number.
    std::uint64_t nextOrder = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void VirtualCamera::Fields(FieldVisitor& visitor) {
    visitor("priority", priority_);
    visitor("follow", follow_);
    visitor("lookAt", lookAt_);
    visitor("followOffset", followOffset_);
    visitor("fieldOfView", fieldOfView_);
}

void VirtualCamera::OnEnable() {
    Registry& registry = TheRegistry();
    enabledOrder_ = ++registry.nextOrder;
    registry.live.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    auto& live = TheRegistry().live;
    const Ref<VirtualCamera> self(this);
    live.erase(std::remove(live.begin(), live.end(), self), live.end());
}

Vector3 VirtualCamera::PlacementPosition() const {
    if (const Transform* target = follow_.Get()) {
        return target->Position() + followOffset_;
    }
    return GetTransform().Position();
}

Quaternion VirtualCamera::PlacementRotation() const {
    if (const Transform* target = lookAt_.Get()) {
        const Vector3 direction = target->Position() - PlacementPosition();
        // A target at the camera's own placement gives no direction to face, so the camera's own
        // rotation is used.
        if (glm::length(direction) > 1e-6f) {
            return LookRotation(direction, kUp);
        }
    }
    return GetTransform().Rotation();
}

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : TheRegistry().live) {
        VirtualCamera* camera = ref.Get();
        if (camera == nullptr || !camera->IsLive()) {
            continue;
        }
        // With priorities 10, 10 and 5 enabled in that order, the second wins: it ties with the
        // first and has the higher order.
        if (best == nullptr || camera->priority_ > best->priority_ ||
            (camera->priority_ == best->priority_ && camera->enabledOrder_ > best->enabledOrder_)) {
            best = camera;
        }
    }
    return best;
}

std::size_t VirtualCamera::LiveCount() {
    return TheRegistry().live.size();
}

void VirtualCamera::ResetRegistry() {
    TheRegistry() = Registry{};
}

}  // namespace engine
