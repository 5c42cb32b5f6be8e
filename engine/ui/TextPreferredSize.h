#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine {

class Text;

// The size in canvas units a label's text takes along the axis when laid out as the renderer
// lays it out (TextLayout, at the label's pixels per unit): across, its widest line without
// wrapping; up, its lines wrapped at the rectangle's width. None when no text measurer is
// installed (or the label is not drawn at any size), so the caller keeps the size it has.
std::optional<float> TextPreferredSize(const Text& label, const RectTransform& rect,
                                       RectTransform::Axis axis);

}  // namespace engine
