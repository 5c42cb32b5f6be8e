#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The input component of a controllable object: gives the 2D move vector, sideways (world X)
// first and forward (world Z) second.
//
// Move() reads the host's InputState at the moment it is asked, so whichever component asks
// during a frame sees that frame's input, whatever the update order. Code can take over with
// SetMove(): the value it sets is what Move() gives until ClearMoveOverride(). With
// "useHostInput" off the host state is never read and an object without an override stands
// still (an object that only code or a bot drives).
class InputReader final : public Behaviour {
    ORV_COMPONENT(InputReader)

  public:
    Vector2 Move() const;

    void SetMove(Vector2 move) { override_ = move; }
    void ClearMoveOverride() { override_.reset(); }
    bool HasMoveOverride() const { return override_.has_value(); }

    bool UsesHostInput() const { return useHostInput_; }
    void SetUseHostInput(bool use) { useHostInput_ = use; }

    void Fields(FieldVisitor& visitor) override;

  private:
    bool useHostInput_ = true;
    std::optional<Vector2> override_;
};

}  // namespace engine
