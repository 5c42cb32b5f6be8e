#include <string>

#include "app/VideoDecoding.h"
#include "backends/gl/GlRendererTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoDecoder.h"
#include "framework/fw/FrameworkRegistration.h"

namespace {

using glsupport::Distance;
using glsupport::Proportions;
using glsupport::Rgb;

const Rgb kWhite{1.0f, 1.0f, 1.0f};
// The logo's orange (materials/Logo_Orange) and the sample clip's (scripts/make-splash-clip).
const Rgb kOrange{0xF2 / 255.0f, 0x8C / 255.0f, 0x28 / 255.0f};

// The shipped start-up scenes drawn on their own, without the game-system scene: the logo
// player then has no end callback and its scene stays, which is all a picture needs.
class GlRendererShowsStartUpScenes : public glsupport::GlRendererTest {
  protected:
    void SetUp() override {
        GlRendererTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        OrvFramework::Fw::RegisterFrameworkComponents();
        engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR);
    }

    // Where the scene's first camera shows a world point.
    static engine::Vector2 Shown(engine::Scene& scene, const std::string& cameraObject,
                                 engine::Vector3 world) {
        const auto* camera = Find(scene, cameraObject).GetComponent<engine::Camera>();
        return engine::Vector2(camera->WorldToScreenPoint(world, {kWidth, kHeight}));
    }
};

TEST_F(GlRendererShowsStartUpScenes, TheLogoAppearsFromBehindItsCoverAndShowsMidway) {
    engine::Scene& scene = LoadScene("CorporateIdentity");
    const engine::Vector3 core = Find(scene, "Core").GetTransform().Position();
    const engine::Vector2 centre = Shown(scene, "LogoCamera", core);
    Draw(2);  // 0.04 s: the cover is still opaque
    EXPECT_LT(Distance(At(centre), kWhite), 0.05f) << At(centre);

    Draw(73);  // 1.5 s
    const Rgb logo = At(centre);
    EXPECT_LT(Distance(Proportions(logo), Proportions(kOrange)), 0.08f) << logo;
    EXPECT_GT(Distance(logo, kWhite), 0.3f) << "the cover is clear: " << logo;
}

TEST_F(GlRendererShowsStartUpScenes, TheVideoSplashShowsADecodedFrameUpright) {
    engine::VideoDecoder::Install(app::VideoDecoding());
    LoadScene("PortraitSplashLogo");
    Draw(10);
    // The clip's orange ring lies 40 % of the way down, stretched over the whole screen.
    const Rgb ring = At({kWidth / 2.0f, kHeight * 0.6f});
    EXPECT_LT(Distance(ring, kOrange), 0.1f) << ring;
    // By 1 s the bar below the square has come in from the left: it lies 68 % of the way down
    // the clip, and a picture upside down would show it 32 % down instead.
    Draw(40);
    const Rgb teal{0x4F / 255.0f, 0xC3 / 255.0f, 0xA1 / 255.0f};
    const Rgb below = At({kWidth * 0.1f, kHeight * 0.32f});
    const Rgb mirrored = At({kWidth * 0.1f, kHeight * 0.68f});
    EXPECT_LT(Distance(below, teal), 0.15f) << below;
    EXPECT_GT(Distance(mirrored, teal), 0.3f) << mirrored;
}

}  // namespace
