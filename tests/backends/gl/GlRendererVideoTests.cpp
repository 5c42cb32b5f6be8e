#include <string>

#include "app/VideoDecoding.h"
#include "backends/gl/GlRendererTestSupport.h"
#include "engine/backends/gl/GlTextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

namespace {

using glsupport::Distance;
using glsupport::Rgb;

// The sample clip's orange ring around its pale middle (scripts/make-splash-clip).
const Rgb kOrange{0xF2 / 255.0f, 0x8C / 255.0f, 0x28 / 255.0f};

class GlRendererShowsVideo : public glsupport::GlRendererTest {
  protected:
    // The sample clip playing on an image that fills the screen.
    engine::VideoPlayer& PlayOnFullScreenImage() {
        engine::VideoDecoder::Install(app::VideoDecoding());
        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& screen = Create("Video");
        screen.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& rect = screen.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& image = screen.AddComponent<engine::Image>();
        screen.SetActive(false);
        auto& player = screen.AddComponent<engine::VideoPlayer>();
        player.SetClip(
            engine::VideoClip::FromFile(std::string(ORV_ASSETS_DIR) + "/video/splash.webm"));
        player.SetTargetImage(&image);
        screen.SetActive(true);
        return player;
    }
};

TEST_F(GlRendererShowsVideo, ADecodedFrameFillsTheImageAndGoesUpOncePerNewFrame) {
    const engine::VideoPlayer& player = PlayOnFullScreenImage();
    std::uint64_t uploaded = 0;
    int framesWithoutNewPicture = 0;
    for (int i = 0; i < 30; ++i) {
        Draw(1);
        const bool newPicture = player.Frame()->Version() != uploaded;
        EXPECT_EQ(renderer_->LastFrameStats().texturesUploaded, newPicture ? 1u : 0u)
            << "drawn frame " << i;
        uploaded = player.Frame()->Version();
        framesWithoutNewPicture += newPicture ? 0 : 1;
    }
    EXPECT_GT(framesWithoutNewPicture, 0) << "the game's frames outnumber the clip's";
    // The ring lies 40 % of the way down the clip, stretched over the whole screen.
    const Rgb ring = At({kWidth / 2.0f, kHeight * 0.6f});
    EXPECT_LT(Distance(ring, kOrange), 0.1f) << ring;
}

TEST_F(GlRendererShowsVideo, ItsTexturesAreReleasedOnceNoImageShowsThem) {
    Draw(1);  // the frame's own objects (its target, the timer's queries) come with the first
    const std::size_t before = renderer_->LiveObjectCount();
    engine::VideoPlayer& player = PlayOnFullScreenImage();
    Draw(2);
    EXPECT_EQ(renderer_->LiveObjectCount(), before + 1) << "one texture for the video";
    player.Owner().SetActive(false);
    Draw(engine::GlTextureCache::kUnusedFramesBeforeRelease + 2);
    EXPECT_EQ(renderer_->LiveObjectCount(), before);
}

}  // namespace
