/*
 * Chooses between override and host input; only the host switch goes through the visitor, so
 * overrides are not saved.
 */
#include "engine/input/InputReader.h"

#include "engine/core/Fields.h"
#include "engine/input/InputState.h"

namespace engine {

Vector2 InputReader::Move() const {
    // Tests presence, not value: a zero override still wins.
    if (override_) {
        return *override_;
    }
    return useHostInput_ ? InputState::Move() : Vector2{0.0f};
}

void InputReader::Fields(FieldVisitor& visitor) {
    visitor("useHostInput", useHostInput_);
}

}  // namespace engine
