/*
 * Keeps a list of enabled brains and moves each live one to the placement of the virtual camera
 * that VirtualCamera::Highest picks. Brains join the list in OnEnable and leave it in OnDisable;
 * UpdateAll walks it and runs ManualUpdate, which makes the choice afresh each time. ResetAll
 * empties this list and the virtual cameras' registry together.
 */
#include "engine/cameras/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

static_assert(CameraBrain::kTypeName == Camera::kBrainTypeName,
              "the renderer finds the brain's camera by this name");

namespace {

std::vector<Ref<CameraBrain>>& Brains() {
    static std::vector<Ref<CameraBrain>> brains;
    return brains;
}

}  // namespace

void CameraBrain::OnEnable() {
    Brains().emplace_back(this);
}

void CameraBrain::OnDisable() {
    // Finds nothing to erase when ResetAll has already emptied the list.
    auto& brains = Brains();
    const Ref<CameraBrain> self(this);
    brains.erase(std::remove(brains.begin(), brains.end(), self), brains.end());
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return active_.Get();
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* chosen = VirtualCamera::Highest();
    // Stored even when null, so ActiveVirtualCamera does not keep naming a camera from an earlier
    // update.
    active_ = chosen;
    if (chosen == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(chosen->PlacementPosition());
    transform.SetRotation(chosen->PlacementRotation());
    ApplyFieldOfView(*chosen);
}

void CameraBrain::ApplyFieldOfView(const VirtualCamera& camera) {
    if (Camera* view = GetComponent<Camera>()) {
        view->SetFieldOfView(camera.FieldOfView());
    }
}

void CameraBrain::UpdateAll() {
    // Indices: a brain's update only moves transforms, but stay safe should it ever change the
    // list.
    auto& brains = Brains();
    for (std::size_t i = 0; i < brains.size(); ++i) {
        if (CameraBrain* brain = brains[i].Get(); brain != nullptr && brain->IsLive()) {
            brain->ManualUpdate();
        }
    }
}

std::size_t CameraBrain::LiveCount() {
    return Brains().size();
}

void CameraBrain::ResetAll() {
    Brains().clear();
    VirtualCamera::ResetRegistry();
}

}  // namespace engine
