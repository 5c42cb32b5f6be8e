#include "backends/gl/GlRendererTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Vector2;
using glsupport::Distance;
using glsupport::Rgb;

// The fixture's widgets on a dark backdrop: a toggle at (80, 240) with a green check, a slider
// whose track runs from x 180 to 420 at y 240 with a blue fill, and a link label at (240, 100).
const Rgb kBackdrop{0.1f, 0.1f, 0.15f};
const Rgb kCheck{0.2f, 0.84f, 0.3f};
const Rgb kFill{0.2f, 0.4f, 1.0f};
const Rgb kTrack{0.35f, 0.35f, 0.35f};
const Vector2 kToggle{80, 240};

class GlRendererDrawsWidgets : public glsupport::GlRendererTest {
  protected:
    bool Near(Vector2 point, Rgb colour) const { return Distance(At(point), colour) < 0.12f; }

    // Pixels of a band that differ from the backdrop.
    int Marked(float left, float bottom, float width, float height) const {
        int marked = 0;
        for (float y = bottom; y < bottom + height; y += 1.0f) {
            for (float x = left; x < left + width; x += 1.0f) {
                marked += Distance(At({x, y}), kBackdrop) > 0.2f ? 1 : 0;
            }
        }
        return marked;
    }
};

TEST_F(GlRendererDrawsWidgets, ToggleSliderAndLinkLabelShowWhereTheyAre) {
    engine::Scene& scene = LoadScene("Widgets");
    Draw(2);
    EXPECT_GT(Marked(0, 0, kWidth, kHeight), 5000) << "the picture is not blank";
    EXPECT_TRUE(Near(kToggle, kCheck)) << At(kToggle);
    EXPECT_TRUE(Near({200, 240}, kFill)) << "fill up to the value: " << At({200, 240});
    EXPECT_TRUE(Near({280, 240}, kFill)) << At({280, 240});
    EXPECT_TRUE(Near({380, 240}, kTrack)) << "track past the value: " << At({380, 240});
    EXPECT_GT(Marked(40, 80, 400, 40), 300) << "the label's glyphs";

    // The pointer turns the toggle off and drags the slider to its end.
    engine::EventSystem& events = *engine::EventSystem::EnsureCurrent();
    events.SimulateClick(kToggle);
    events.SimulatePointerDown({300, 240});
    events.SimulatePointerMove({500, 240});
    events.SimulatePointerUp({500, 240});
    Draw(1);
    EXPECT_FALSE(Find(scene, "Sound").GetComponent<engine::Toggle>()->IsOn());
    EXPECT_FLOAT_EQ(Find(scene, "Volume").GetComponent<engine::Slider>()->Value(), 1.0f);
    EXPECT_FALSE(Near(kToggle, kCheck)) << "the check goes with the on state";
    EXPECT_TRUE(Near({380, 240}, kFill)) << At({380, 240});
}

}  // namespace
