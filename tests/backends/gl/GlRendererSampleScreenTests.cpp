// The sample screens of the scene templates, drawn from the shipped assets on a phone-shaped
// window: what the presenters generate is on the picture.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/gl/GlRendererTestSupport.h"
#include "framework/FrameworkReset.h"
#include "support/ShippedAssetsRun.h"
#include "support/TempFolder.h"

namespace {

using glsupport::Distance;
using glsupport::Rgb;

// The templates' faces: a shop item, the stage group's panel and its progress fill.
const Rgb kShopItem{0x5B / 255.0f, 0x7B / 255.0f, 0xC0 / 255.0f};
const Rgb kStageGroup{0x6A / 255.0f, 0x4F / 255.0f, 0xB0 / 255.0f};
const Rgb kProgressFill{0xF0 / 255.0f, 0xA0 / 255.0f, 0x30 / 255.0f};

class GlRendererDrawsSampleScreens : public testsupport::EngineTest {
  protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        std::string reason;
        if (!window_.Open(kWidth, kHeight, reason)) {
            GTEST_SKIP() << reason;
        }
        testsupport::PrepareShippedAssetsRun(data_.Path());
        std::string error;
        ASSERT_TRUE(glsupport::StartGlRenderer(kWidth, kHeight, renderer_, error)) << error;
    }

    void TearDown() override {
        glsupport::StopGlRenderer(window_, renderer_);
        OrvFramework::ResetFrameworkState();
    }

    // Loads the scene as the active one, then runs and draws a few frames.
    void DrawScene(const char* sceneName) {
        engine::Scene* scene = engine::AssetDatabase::LoadSceneNow(sceneName);
        ASSERT_NE(scene, nullptr) << sceneName;
        engine::SceneSystem::SetActiveScene(*scene);
        for (int i = 0; i < 3; ++i) {
            Frame();
            renderer_->RenderFrame(kWidth, kHeight);
        }
        ASSERT_TRUE(renderer_->ReadPixels(kWidth, kHeight, pixels_));
    }

    // The pixels of the last drawn frame near `colour`.
    int PixelsNear(Rgb colour) const {
        int count = 0;
        for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
            const Rgb at{pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f};
            count += Distance(at, colour) < 0.06f ? 1 : 0;
        }
        return count;
    }

    glsupport::GlTestWindow window_;
    testsupport::TempFolder data_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

TEST_F(GlRendererDrawsSampleScreens, TheShopShowsItsItems) {
    // Ten items of about 28x28 pixels each at this size; a few of them under the lock's shade.
    DrawScene("Shop");
    EXPECT_GT(PixelsNear(kShopItem), 1500);
}

TEST_F(GlRendererDrawsSampleScreens, TheStageSelectShowsItsGroupWithItsProgress) {
    DrawScene("StageSelect");
    EXPECT_GT(PixelsNear(kStageGroup), 2000);
    // The track is about 233x15 pixels here; the fill covers 4 tenths of it, about 1370.
    const int fill = PixelsNear(kProgressFill);
    EXPECT_GT(fill, 900);
    EXPECT_LT(fill, 1900);
}

}  // namespace
