/*
 * Turns one virtual camera on and off from trigger events. The first frame switches it off and
 * subscribes to entries and exits; each event is filtered by the other object's layer, and those
 * that pass end in SetCameraEnabled.
 */
#include "game/CameraSwitchArea.h"

#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsStreams.h"

void CameraSwitchArea::Fields(engine::FieldVisitor& v) {
    v("_virtualCamera", _virtualCamera);
}

void CameraSwitchArea::OnFirstFrame() {
    // Reported only: SetCameraEnabled looks the reference up at each call, so events without a
    // camera change nothing.
    if (_virtualCamera.Get() == nullptr) {
        engine::Log::Error(
            "CameraSwitchArea: _virtualCamera is not set, so this area switches "
            "no camera",
            Owner().Name());
    }
    // Comes before the subscriptions, so it cannot undo an entry they have handled, and a camera
    // saved as enabled still starts off.
    DisableCamera();
    engine::OnTriggerEnterAsObservable(*this)
        .Where([](engine::Collider* other) { return IsEnterLayer(other); })
        .Subscribe([this](engine::Collider*) { EnableCamera(); })
        .AddTo(*this);
    engine::OnTriggerExitAsObservable(*this)
        .Where([](engine::Collider* other) { return IsExitLayer(other); })
        .Subscribe([this](engine::Collider*) { DisableCamera(); })
        .AddTo(*this);
}

bool CameraSwitchArea::IsOnLayer(const engine::Collider* other, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // The layer compared is that of the collider's own object; a parent's layer does not count.
    return layer >= 0 && other != nullptr && other->Owner().Layer() == layer;
}

bool CameraSwitchArea::IsEnterLayer(const engine::Collider* other) {
    return IsOnLayer(other, EnterLayerName);
}

bool CameraSwitchArea::IsExitLayer(const engine::Collider* other) {
    return IsOnLayer(other, ExitLayerName);
}

void CameraSwitchArea::EnableCamera() {
    SetCameraEnabled(true);
}

void CameraSwitchArea::DisableCamera() {
    SetCameraEnabled(false);
}

void CameraSwitchArea::SetCameraEnabled(bool enabled) {
    if (engine::VirtualCamera* camera = _virtualCamera.Get()) {
        camera->SetEnabled(enabled);
    }
}
