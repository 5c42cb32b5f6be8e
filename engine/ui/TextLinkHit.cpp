/*
 * Finds the link under a screen point by laying the label out afresh and testing its linked words
 * in order. BoxAt turns the point into pixels inside the label's rectangle, TextLayout::Make
 * breaks the text at that rectangle's width, and Covers rebuilds a word's box from the alignment
 * offsets. No layout is kept between calls, so a query that passes the early checks parses and
 * measures the text again.
 */
#include "engine/ui/TextLinkHit.h"

#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextPlacement.h"

namespace engine {
namespace {

// The label's rectangle as the renderer sizes it, and the point in it: pixels from its
// lower-left corner, y up.
struct LabelBox {
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 0.0f;
    Vector2 point{0.0f};
};

// The point reaches the rectangle as every hit test does (under a canvas the camera plays no
// part: a canvas keeps its world space in screen pixels in both render modes).
std::optional<LabelBox> BoxAt(const Text& label, Vector2 screenPoint, const Camera* camera) {
    const RectTransform* rect = label.GetRectTransform();
    const std::optional<Vector2> found =
        rect != nullptr ? rect->ScreenPointToLocal(screenPoint, camera) : std::nullopt;
    if (!found) {
        return std::nullopt;
    }
    const Vector2 local = *found;
    // The absolute value keeps the box's width positive when the label is mirrored by a negative
    // scale.
    const float across = std::abs(label.GetTransform().LossyScale().x);
    const float up = LabelPixelsPerUnit(label);
    if (up <= 0.0f) {
        return std::nullopt;
    }
    const Rect box = rect->LocalRect();
    // For a rectangle running from -50 to 50 at a scale of 2, a local x of 10 becomes (10 + 50) *
    // 2 = 120 in a box 200 pixels wide.
    return LabelBox{static_cast<int>(std::lround(box.width * across)),
                    static_cast<int>(std::lround(box.height * up)), up,
                    Vector2{(local.x - box.XMin()) * across, (local.y - box.YMin()) * up}};
}

bool Covers(const TextLayout& layout, const TextLayout::Word& word, TextAlignment alignment,
            const LabelBox& box) {
    const TextLayout::Line& line = layout.Lines()[word.line];
    const int blockTop =
        VerticalTextOffset(alignment, box.height, layout.Height()) + layout.Height();
    // Two offsets add up here: the block within the rectangle, then this line within the block.
    const int left = HorizontalTextOffset(alignment, box.width, layout.Width()) +
                     HorizontalTextOffset(alignment, layout.Width(), line.width) + word.x;
    // Baselines count down from the block's top while the point's y counts up, hence the
    // subtraction. With a block top of 70, a baseline of 20, an ascent of 16 and a descent of 4,
    // the line spans 46 to 66.
    const int top = blockTop - (line.baseline - line.metrics.ascent);
    const int bottom = blockTop - (line.baseline + line.metrics.descent);
    const Vector2 p = box.point;
    // The left and bottom edges belong to the word and the right and top ones do not, so words
    // that touch never both claim a point.
    return p.x >= static_cast<float>(left) && p.x < static_cast<float>(left + word.width) &&
           p.y >= static_cast<float>(bottom) && p.y < static_cast<float>(top);
}

}  // namespace

TextLinkHit FindLinkAt(const Text& label, Vector2 screenPoint, const Camera* camera) {
    TextMeasurer* measurer = TextMeasurer::Installed();
    return measurer != nullptr ? FindLinkAt(label, screenPoint, camera, *measurer) : TextLinkHit{};
}

TextLinkHit FindLinkAt(const Text& label, Vector2 screenPoint, const Camera* camera,
                       TextMeasurer& measurer) {
    if (!label.IsLive() || label.GetText().empty()) {
        return {};
    }
    const std::optional<LabelBox> box = BoxAt(label, screenPoint, camera);
    if (!box) {
        return {};
    }
    const TextLayout layout = TextLayout::Make({label.GetText(), label.RichText(), label.Font(),
                                                label.FontSize(), box->pixelsPerUnit, box->width},
                                               measurer);
    for (const TextLayout::Word& word : layout.Words()) {
        const int link = layout.Runs()[word.run].link;
        // A negative link means the run lies in no link, which skips the box test for plain words.
        if (link >= 0 && Covers(layout, word, label.Alignment(), *box)) {
            return {link, layout.LinkIds()[static_cast<std::size_t>(link)]};
        }
    }
    return {};
}

}  // namespace engine
