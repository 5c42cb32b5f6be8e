/*
 * Turns a label's alignment into whole-pixel offsets from the left and bottom of its room, and its
 * world scale into pixels per unit.
 */
#include "engine/ui/TextPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float LabelPixelsPerUnit(const Text& label) {
    return std::abs(label.GetTransform().LossyScale().y);
}

int HorizontalTextOffset(TextAlignment alignment, int room, int width) {
    switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            // Floor rounds down even when the text is wider than the room: a room of 10 and a
            // width of 15 give -3, where the cast alone would give -2.
            return static_cast<int>(std::floor(static_cast<float>(room - width) * 0.5f));
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return room - width;
        default:
            return 0;
    }
}

int VerticalTextOffset(TextAlignment alignment, int room, int height) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            // Offsets count up from the bottom, so upper text takes all the spare room.
            return room - height;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return static_cast<int>(std::floor(static_cast<float>(room - height) * 0.5f));
        default:
            return 0;
    }
}

}  // namespace engine
