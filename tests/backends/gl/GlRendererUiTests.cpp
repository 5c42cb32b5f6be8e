/*
 * Draws the fixture's canvas over the scene and judges it by sorting the panel's pixels into panel
 * colour, white glyphs and dark outline. The same count is taken before and after a change of
 * alpha or text, while the frame statistics tell whether a label was drawn anew. The on-screen
 * stick is checked by brightness at a few points instead. A change shows up in the pixels after
 * the next Draw().
 */
#include "backends/gl/GlRendererTestSupport.h"
#include "engine/input/VirtualStick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;
using glsupport::Distance;
using glsupport::Rgb;

// The fixture's panel: 200 x 60 at the top centre, 10 pixels down, with a white label.
constexpr float kPanelLeft = 140.0f;
// Measured from the bottom of the window: 320 - 10 - 60 = 250.
constexpr float kPanelBottom = 250.0f;
constexpr float kPanelWidth = 200.0f;
constexpr float kPanelHeight = 60.0f;
const Rgb kPanel{1.0f, 0.85f, 0.2f};

class GlRendererDrawsCanvases : public glsupport::GlRendererTest {
  protected:
    // Pixels of the panel's rectangle (inset from the rounded corners) by kind.
    struct Census {
        int panel = 0;
        int white = 0;
        int dark = 0;
    };
    Census CountPanel() const {
        Census census;
        // The insets leave 48 rows of 180 points, 8640 in total. Points that fit none of the three
        // kinds, such as blended glyph edges, are left uncounted.
        for (float y = kPanelBottom + 6; y < kPanelBottom + kPanelHeight - 6; y += 1.0f) {
            for (float x = kPanelLeft + 10; x < kPanelLeft + kPanelWidth - 10; x += 1.0f) {
                const Rgb c = At({x, y});
                if (Distance(c, kPanel) < 0.12f) {
                    ++census.panel;
                } else if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                    ++census.white;
                } else if (c.r + c.g + c.b < 1.0f) {
                    ++census.dark;
                }
            }
        }
        return census;
    }
};

TEST_F(GlRendererDrawsCanvases, PanelAndLabelShowAboveTheSceneTopRowFirst) {
    LoadScene();
    Draw(2);
    const Census census = CountPanel();
    EXPECT_GT(census.panel, 2000) << "the panel's colour fills most of its rectangle";
    EXPECT_GT(census.white, 150) << "the label's white glyphs";
    EXPECT_GT(census.dark, 100) << "their dark outline";
    // The rounded corner leaves the scene behind the panel's very corner.
    EXPECT_GT(Distance(At({kPanelLeft + 0.5f, kPanelBottom + kPanelHeight - 0.5f}), kPanel), 0.2f);
    // The panel sits at the top of the window, and ReadPixels starts with the top row.
    EXPECT_LT(Distance(At({kPanelLeft + 12, kPanelBottom + kPanelHeight - 8}), kPanel), 0.12f);
}

TEST_F(GlRendererDrawsCanvases, CanvasGroupAlphaFadesTheWholeTree) {
    engine::Scene& scene = LoadScene();
    auto& group = Find(scene, "Panel").AddComponent<engine::CanvasGroup>();
    // The group sits on the panel, yet the label's white pixels must vanish as well, so the alpha
    // has to reach what lies below it.
    group.SetAlpha(0.0f);
    Draw(1);
    EXPECT_EQ(CountPanel().panel, 0);
    EXPECT_EQ(CountPanel().white, 0);

    group.SetAlpha(0.5f);
    Draw(1);
    // The same point is read again at full alpha below, which shows that it lies on plain panel
    // and not on a glyph.
    const Rgb half = At({kPanelLeft + 12, kPanelBottom + kPanelHeight / 2});
    EXPECT_GT(Distance(half, kPanel), 0.15f) << "half the panel over the scene: " << half;
    group.SetAlpha(1.0f);
    Draw(1);
    EXPECT_LT(Distance(At({kPanelLeft + 12, kPanelBottom + kPanelHeight / 2}), kPanel), 0.12f);
}

TEST_F(GlRendererDrawsCanvases, ChangedTextIsDrawnAgainAndUnchangedTextIsNot) {
    engine::Scene& scene = LoadScene();
    Draw(2);
    auto* label = Find(scene, "Label").GetComponent<engine::Text>();
    const int whiteBefore = CountPanel().white;
    // The two frames drawn before have settled the label, so these must reuse its picture.
    for (int i = 0; i < 3; ++i) {
        Draw(1);
        EXPECT_EQ(renderer_->LastFrameStats().labelsRedrawn, 0u) << "frame " << i;
    }
    label->SetText("$ 1");
    Draw(1);
    EXPECT_EQ(renderer_->LastFrameStats().labelsRedrawn, 1u);
    EXPECT_LT(CountPanel().white, whiteBefore) << "fewer glyphs after the change";
    // An empty text must also clear the glyphs of the previous one.
    label->SetText("");
    Draw(1);
    EXPECT_EQ(CountPanel().white, 0);
}

TEST_F(GlRendererDrawsCanvases, VirtualStickIsDrawnOnlyWhileActive) {
    LoadScene();
    const Vector2 centre{100.0f, 100.0f};
    Draw(1);
    const Rgb without = At(centre);
    engine::VirtualStick::SetState({true, centre, centre + Vector2(20.0f, 0.0f), 60.0f});
    Draw(1);
    // 40 pixels left of the centre is within the 60 given to the stick and on the side away from
    // the knob, so it shows the ring alone.
    const Rgb ring = At(centre + Vector2(-40.0f, 0.0f));
    const Rgb knob = At(centre + Vector2(20.0f, 0.0f));
    EXPECT_GT(ring.r + ring.g + ring.b, without.r + without.g + without.b + 0.2f) << ring;
    EXPECT_GT(knob.r + knob.g + knob.b, ring.r + ring.g + ring.b + 0.2f) << knob;
    engine::VirtualStick::Reset();
    Draw(1);
    EXPECT_LT(Distance(At(centre), without), 0.02f);
}

}  // namespace
