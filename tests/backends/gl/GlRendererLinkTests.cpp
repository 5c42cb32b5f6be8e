#include "backends/gl/GlRendererTestSupport.h"
#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinkHit.h"

namespace {

using glsupport::Distance;
using glsupport::Rgb;

// The widget scene's label "Terms" reads "Read the terms first" in white with "terms" in light
// blue, the one link ("terms"), centred in a band from y 70 to 130.
const Rgb kLinkColour{0.4f, 0.8f, 1.0f};
const Rgb kTextColour{1.0f, 1.0f, 1.0f};

using GlRendererLinkLabel = glsupport::GlRendererTest;

// The link is found over every pixel the window shows in its colour, and over none of the
// label's other glyphs: the hit test places the text where the renderer drew it.
TEST_F(GlRendererLinkLabel, TheLinkIsFoundWhereItIsDrawn) {
    engine::SdlTextMeasurer measurer;
    if (!measurer.Available()) {
        GTEST_SKIP() << measurer.Error();
    }
    engine::Scene& scene = LoadScene("Widgets");
    Draw(2);
    const auto& label = *Find(scene, "Terms").GetComponent<engine::Text>();
    int linkPixels = 0, textPixels = 0, misplaced = 0;
    for (float y = 70.5f; y < 130.0f; y += 1.0f) {
        for (float x = 0.5f; x < kWidth; x += 1.0f) {
            const Rgb colour = At({x, y});
            const bool link = Distance(colour, kLinkColour) < 0.1f;
            const bool text = Distance(colour, kTextColour) < 0.1f;
            if (!link && !text) {
                continue;
            }
            const engine::TextLinkHit hit = engine::FindLinkAt(label, {x, y}, nullptr, measurer);
            linkPixels += link ? 1 : 0;
            textPixels += text ? 1 : 0;
            const bool found = hit.index == 0 && hit.id == "terms";
            misplaced += found != link ? 1 : 0;
        }
    }
    EXPECT_GT(linkPixels, 50);
    EXPECT_GT(textPixels, 100);
    EXPECT_EQ(misplaced, 0);
}

}  // namespace
