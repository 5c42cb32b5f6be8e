#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Text;
class TextMeasurer;

// The <link=id> region of a rich-text label under a screen point: its index among the label's
// links (in the order their tags open) and its id; index -1 and no id when no link is there.
struct TextLinkHit {
    int index = -1;
    std::string id;
};

// Lays the label out as the renderer draws it (the same measurer, line breaks, sizes and
// alignment) and finds the link whose words cover the point. A word covers its advance across
// and its line's full height; the spaces between words belong to no word. `camera` is the
// world camera of the label's canvas, null for a canvas drawn over the screen. Nothing is
// found for a label that is not live, has no rectangle, is not under a canvas, or when the
// run has no measurer (the first form uses TextMeasurer::Installed()).
TextLinkHit FindLinkAt(const Text& label, Vector2 screenPoint, const Camera* camera);
TextLinkHit FindLinkAt(const Text& label, Vector2 screenPoint, const Camera* camera,
                       TextMeasurer& measurer);

}  // namespace engine
