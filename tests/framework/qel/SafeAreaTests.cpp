#include "framework/qel/SafeTypes/SafeArea.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/UiTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Screen;
using engine::Vector2;
using OrvFramework::Qel::SafeTypes::SafeArea;
using testsupport::VectorNear;

// Changes the screen in its update, which runs after the safe area's own place in the frame.
class ScreenTurner final : public engine::Behaviour {
    ORV_COMPONENT(ScreenTurner)

  public:
    bool turn = false;

  protected:
    void OnUpdate() override {
        if (turn) {
            Screen::SetSize(2400, 1080);
            Screen::SetSafeArea({120, 0, 2280, 1080});
            turn = false;
        }
    }
};

// A panel stretched over the whole canvas with zero offsets, on a 1080 x 2400 phone whose
// top 120 pixels are a notch.
class SafeAreaFit : public uitest::UiTest {
  protected:
    SafeAreaFit() {
        Screen::SetSize(1080, 2400);
        Screen::SetSafeArea({0, 0, 1080, 2280});
        panel_.SetAnchorMin({0, 0});
        panel_.SetAnchorMax({1, 1});
        panel_.SetSizeDelta({0, 0});
    }
    ~SafeAreaFit() override { Screen::Reset(); }

    void ExpectAnchors(Vector2 min, Vector2 max) const {
        EXPECT_THAT(panel_.AnchorMin(), VectorNear(min, 1e-6f));
        EXPECT_THAT(panel_.AnchorMax(), VectorNear(max, 1e-6f));
    }

    engine::Canvas& canvas_ = MakeCanvas();
    engine::RectTransform& panel_ = MakeRect(canvas_.Owner(), "Panel", {0, 0}, {0, 0}, {0, 0});
};

TEST_F(SafeAreaFit, FitsWhenItStartsSoTheNotchIsLeftOut) {
    panel_.Owner().AddComponent<SafeArea>();
    ExpectAnchors({0, 0}, {1, 1});
    Frame();
    ExpectAnchors({0, 0}, {1, 0.95f});
    const engine::Rect fitted = panel_.RectInParent();
    EXPECT_FLOAT_EQ(fitted.height, 2280.0f) << "zero offsets: exactly the safe area";
}

TEST_F(SafeAreaFit, RefitsInTheLateUpdateOfTheFrameThatSeesATurn) {
    auto& fit = panel_.Owner().AddComponent<SafeArea>();
    auto& turner = Create("Turner").AddComponent<ScreenTurner>();
    Frame();
    EXPECT_FALSE(fit.IsScreenChanged());

    engine::RectTransform& title =
        MakeRect(panel_.Owner(), "Title", {0.5f, 1.0f}, {0, 0}, {200, 50});
    turner.turn = true;
    Frame();
    ExpectAnchors({0.05f, 0}, {1, 1});
    EXPECT_THAT(engine::Vector3(title.GetTransform().Position()),
                VectorNear(engine::Vector3{1260, 1080, 0}, 1e-3f))
        << "what hangs off the panel is placed before the frame is drawn";

    // The same size turned the other way round: only the orientation tells.
    Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Screen::SetSafeArea({0, 0, 2280, 1080});
    EXPECT_TRUE(fit.IsScreenChanged());
    Frame();
    ExpectAnchors({0, 0}, {0.95f, 1});
    EXPECT_FALSE(fit.IsScreenChanged());

    // A new safe area alone is no change of the screen: nothing refits.
    Screen::SetSafeArea({0, 0, 2400, 1080});
    Frame();
    ExpectAnchors({0, 0}, {0.95f, 1});
}

TEST_F(SafeAreaFit, AScreenWithoutPixelsNeverDividesByZero) {
    Screen::SetSize(0, 0);
    Screen::SetSafeArea({0, 0, 0, 0});
    panel_.Owner().AddComponent<SafeArea>();
    Frame();
    for (const Vector2 anchor : {panel_.AnchorMin(), panel_.AnchorMax()}) {
        EXPECT_TRUE(std::isfinite(anchor.x) && std::isfinite(anchor.y));
    }
}

}  // namespace
