/*
 * Turns the input vector of each frame into one step on the ground plane, in world space. Turning
 * comes before the field test, so a player held at an edge still turns towards it. The input
 * component is looked up once, on the first frame, and its reference is tested again at every
 * update.
 */
#include "game/ThirdPersonControllerEx.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void ThirdPersonControllerEx::Fields(engine::FieldVisitor& v) {
    v("MoveSpeed", MoveSpeed);
    v("_fieldRect", _fieldRect);
}

void ThirdPersonControllerEx::OnFirstFrame() {
    _moveInput = GetComponent<engine::InputReader>();
}

void ThirdPersonControllerEx::OnUpdate() {
    Move();
}

void ThirdPersonControllerEx::Move() {
    const engine::InputReader* input = _moveInput.Get();
    if (input == nullptr) {
        ReportMissingInputOnce();
        return;
    }
    const engine::Vector2 move = input->Move();
    const float dt = engine::Time::DeltaTime();
    // Input y becomes world Z. A full forward push (0, 1) at 2 m/s in a 0.02 s frame gives sz =
    // 0.04.
    const float sx = (move.x * MoveSpeed) * dt;
    const float sz = (move.y * MoveSpeed) * dt;
    const engine::Vector3 step{sx, 0.0f, sz};

    // The dead zone holds back only the turn; the translation below uses the step whatever its
    // size.
    if (move.x * move.x + move.y * move.y >= kInputDeadZoneSquared) {
        FaceStep(step);
    }

    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    // The whole step or none of it: a diagonal push against an edge does not slide along it.
    if (_fieldRect.Contains({position.x + sx, position.z + sz})) {
        transform.Translate(step, engine::Space::World);
    }
}

void ThirdPersonControllerEx::FaceStep(engine::Vector3 step) {
    const float length = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
    // Written as a negation so that a NaN length also returns. An input of 0.0001 at 2 m/s and
    // 0.016 s passes the dead zone, but its step of 0.0000032 is too short and ends here.
    if (!(length > kShortestFacingStep)) {
        return;  // no direction to face (a tiny input or a frame of no game time): keep facing
    }
    const engine::Vector3 direction = step / length;
    GetTransform().SetLocalRotation(engine::LookRotation(direction, engine::kUp));
}

void ThirdPersonControllerEx::ReportMissingInputOnce() {
    if (missingInputReported_) {
        return;
    }
    missingInputReported_ = true;
    engine::Log::Error(
        "ThirdPersonControllerEx: no InputReader on this object, so the player cannot move",
        Owner().Name());
}
