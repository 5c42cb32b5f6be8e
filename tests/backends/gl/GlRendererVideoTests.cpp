/*
 * Plays the shipped sample clip on a full-screen image and on a quad, and checks the picture, the
 * texture uploads and the release of the texture. The tests build their objects by hand and load
 * no scene, so upload and object counts are down to the video. A helper attaches the player to an
 * inactive object; the caller then sets the target and activates the object, which starts
 * playback. Clip time moves on with the engine frames that Draw() runs.
 */
#include <string>

#include "app/VideoDecoding.h"
#include "backends/gl/GlRendererTestSupport.h"
#include "engine/backends/gl/GlTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SurfaceLook.h"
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
    static engine::VideoPlayer& PlaySampleClip(engine::SceneObject& object) {
        engine::VideoDecoder::Install(app::VideoDecoding());
        // Inactive while it is being set up, so that the player does not start before it has its
        // clip and target. The caller has to activate the object again.
        object.SetActive(false);
        auto& player = object.AddComponent<engine::VideoPlayer>();
        player.SetClip(
            engine::VideoClip::FromFile(std::string(ORV_ASSETS_DIR) + "/video/splash.webm"));
        return player;
    }

    // The sample clip playing on an image that fills the screen.
    engine::VideoPlayer& PlayOnFullScreenImage() {
        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& screen = Create("Video");
        screen.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& rect = screen.AddComponent<engine::RectTransform>();
        // Anchors at the parent's opposite corners with no extra size make the image as large as
        // the canvas.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& image = screen.AddComponent<engine::Image>();
        engine::VideoPlayer& player = PlaySampleClip(screen);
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
        // The frame's version tells whether the decoder delivered a new picture since the last
        // drawn frame. A repeated picture must cost no upload.
        const bool newPicture = player.Frame()->Version() != uploaded;
        EXPECT_EQ(renderer_->LastFrameStats().texturesUploaded, newPicture ? 1u : 0u)
            << "drawn frame " << i;
        uploaded = player.Frame()->Version();
        framesWithoutNewPicture += newPicture ? 0 : 1;
    }
    // Without such a frame the loop would not have tested the case of zero uploads.
    EXPECT_GT(framesWithoutNewPicture, 0) << "the game's frames outnumber the clip's";
    // The ring lies 40 % of the way down the clip, stretched over the whole screen.
    const Rgb ring = At({kWidth / 2.0f, kHeight * 0.6f});
    EXPECT_LT(Distance(ring, kOrange), 0.1f) << ring;
}

TEST_F(GlRendererShowsVideo, AQuadShowsTheFramesUprightAndUnlit) {
    engine::SceneObject& eye = Create("Main Camera");
    const auto& camera = eye.AddComponent<engine::Camera>();
    engine::SceneObject& screen = Create("Screen");
    screen.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    // The quad is 4 units high around y = 0, so it spans y from -2 to 2.
    screen.GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f});
    screen.AddComponent<engine::MeshFilter>().SetPrimitive(engine::PrimitiveType::Quad);
    auto& renderer = screen.AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Standard");
    renderer.SetSharedMaterial(shared);
    engine::VideoPlayer& player = PlaySampleClip(screen);
    player.SetTargetRenderer(&renderer);
    screen.SetActive(true);
    Draw(90);  // 1.8 s: the bar below the middle has come across the whole width

    EXPECT_EQ(shared->GetTexture(engine::SurfaceLook::kTextureProperty), nullptr)
        << "the shared material is left as it was";
    const auto at = [&](float y) {
        // Colours are compared directly and not by proportions, so lighting that dimmed the
        // picture would fail the checks.
        return At(engine::Vector2(camera.WorldToScreenPoint({0.0f, y, 2.0f}, {kWidth, kHeight})));
    };
    const Rgb kNavy{0x1B / 255.0f, 0x2A / 255.0f, 0x49 / 255.0f};
    const Rgb kTeal{0x4F / 255.0f, 0xC3 / 255.0f, 0xA1 / 255.0f};
    // Quad units: the clip's 960 rows over 4, the bar's rows 650..666 from the top.
    constexpr float kBarY = (0.5f - 658.0f / 960.0f) * 4.0f;
    // Row 658 is the bar's middle: (0.5 - 0.685) * 4 is about -0.74. A picture upside down would
    // show the bar at +0.74, where navy is expected.
    EXPECT_LT(Distance(at(kBarY), kTeal), 0.1f) << "below the middle: " << at(kBarY);
    EXPECT_LT(Distance(at(-kBarY), kNavy), 0.1f) << "above it: " << at(-kBarY);
    // 0.4 of 4 units is a tenth of the height above the middle, thus 40 % of the way down the
    // clip.
    EXPECT_LT(Distance(at(0.4f), kOrange), 0.1f) << "the ring, as drawn: " << at(0.4f);
}

TEST_F(GlRendererShowsVideo, ItsTexturesAreReleasedOnceNoImageShowsThem) {
    Draw(1);  // the frame's own objects (its target, the timer's queries) come with the first
    const std::size_t before = renderer_->LiveObjectCount();
    engine::VideoPlayer& player = PlayOnFullScreenImage();
    Draw(2);
    EXPECT_EQ(renderer_->LiveObjectCount(), before + 1) << "one texture for the video";
    // The player's owner also holds the image, so this stops the drawing of the texture.
    player.Owner().SetActive(false);
    // The cache keeps an unused texture for a set number of frames, so the test draws slightly
    // more than that before it counts.
    Draw(engine::GlTextureCache::kUnusedFramesBeforeRelease + 2);
    EXPECT_EQ(renderer_->LiveObjectCount(), before);
}

}  // namespace
