#pragma once

#include "engine/ui/Text.h"

namespace engine {

// As the renderer draws a label: one canvas unit takes its world scale (up) in pixels. Nothing
// can be laid out or drawn at zero or less.
float LabelPixelsPerUnit(const Text& label);

// Where laid-out text sits in the room it is given, by the label's alignment, in whole pixels:
// the renderer draws by these and link hit tests read them, so a link is found where it shows.

// From the left of the room to the left of a `width` wide piece: a line in its block, or the
// block in the label's rectangle.
int HorizontalTextOffset(TextAlignment alignment, int room, int width);
// From the bottom of the label's rectangle up to the bottom of a `height` tall block.
int VerticalTextOffset(TextAlignment alignment, int room, int height);

}  // namespace engine
