#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputReader.h"

// Walks the player over the ground plane from the move vector of the input component on its
// own object: MoveSpeed metres per second of game time, facing the move at once, and never
// stepping out of the allowed field. No physics: the position changes only by translation and
// the height never changes.
//
// Without an input component on the object it writes one error line and the player stands
// still, neither moving nor turning.
class ThirdPersonControllerEx : public engine::Behaviour {
    ORV_COMPONENT(ThirdPersonControllerEx)

  public:
    ThirdPersonControllerEx() = default;

    void Fields(engine::FieldVisitor& v) override;

    // Move speed of the character in m/s.
    float MoveSpeed = 2.0f;

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

  private:
    // Squared input length below which the stick counts as centred.
    static constexpr float kInputDeadZoneSquared = 9.9999994e-11f;
    // Steps this short give no direction to face.
    static constexpr float kShortestFacingStep = 1e-5f;

    void Move();
    void FaceStep(engine::Vector3 step);
    void ReportMissingInputOnce();

    // The allowed area of the ground plane: x and width along world X, y and height along
    // world Z; the lower edges belong to it, the upper ones do not.
    engine::Rect _fieldRect{};
    engine::Ref<engine::InputReader> _moveInput;
    bool missingInputReported_ = false;
};
