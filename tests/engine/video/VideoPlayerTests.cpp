/*
 * Checks video playback without a window by ticking a runtime in fixed steps of game time, then
 * reading the player's texture, its end events and the log. The fixture gives the runtime the
 * app's decoder and makes an active scene; a player comes either from scene JSON or from Play, and
 * Frames then moves the clock. Ends are kept in ends_ as frame numbers, so a test can state the
 * exact update in which a clip must end. The colour helpers compare single pixels of the decoded
 * texture with what the sample clip draws. The last test swaps the installed decoder to bring
 * about failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/VideoDecoding.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SurfaceLook.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempFolder.h"

namespace {

using engine::VideoClip;
using engine::VideoPlayer;

// Exact in binary, so that the clock reaches the end of the 2 s clip after exactly 64 updates.
constexpr float kStep = 1.0f / 32.0f;
// 64 updates of 1/32 s make 2 s, the same span as 50 frames at 25 a second. Change the step or the
// clip and this count has to follow.
constexpr std::int64_t kUpdatesPerPass = 64;
// The sample clip: portrait 540 x 960, 25 frames a second.
constexpr int kClipWidth = 540;
constexpr int kClipHeight = 960;
constexpr int kClipFrames = 50;
// Relative to the asset root; the same string doubles as the name looked for in the error line of
// a failed sample clip.
constexpr const char* kSampleClip = "video/splash.webm";

struct Rgb {
    int r, g, b;
};

// The pixel of an RGBA frame `x` from the left and `y` rows from the top.
Rgb PixelAt(const engine::Texture& frame, int x, int y) {
    const auto pixels = frame.Pixels();
    // Four bytes a pixel, rows stored one after another with no padding: in a frame 540 wide, x =
    // 8 and y = 658 give (658 * 540 + 8) * 4 = 1421312. Nothing checks the bounds, so x and y must
    // lie inside the frame.
    const std::size_t at = (static_cast<std::size_t>(y) * frame.Width() + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

// Video keeps colours to within a few steps of what was drawn.
bool Near(Rgb actual, Rgb expected) {
    // Applied to each channel by itself, so a colour passes only if red, green and blue are all
    // within 14.
    constexpr int kTolerance = 14;
    return std::abs(actual.r - expected.r) <= kTolerance &&
           std::abs(actual.g - expected.g) <= kTolerance &&
           std::abs(actual.b - expected.b) <= kTolerance;
}

std::string Show(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// What the sample clip draws (scripts/make-splash-clip).
constexpr Rgb kNavy{0x1B, 0x2A, 0x49};
constexpr Rgb kOrange{0xF2, 0x8C, 0x28};
constexpr Rgb kTeal{0x4F, 0xC3, 0xA1};
// A row through the bar that sweeps across below the middle, full width by the last frame.
constexpr int kBarRow = kClipHeight / 2 + 178;

// A decoder whose clips give three frames of 2 x 2 pixels, 0.04 s each, then fail to decode.
class FailingAfterThreeFrames final : public engine::VideoDecoder {
  public:
    std::unique_ptr<engine::VideoStream> Open(const std::filesystem::path&, std::string&) override {
        return std::make_unique<Stream>();
    }

  private:
    // Holds nothing but a counter, so that a test knows beforehand which read fails. The frames
    // cover 0 to 0.04, 0.04 to 0.08 and 0.08 to 0.12 s.
    struct Stream final : engine::VideoStream {
        engine::VideoRead Next(engine::VideoFrameTime& time, std::string& error) override {
            // The counter is not raised on a failure, so further reads keep failing until Rewind
            // sets it back to 0.
            if (decoded == 3) {
                error = "a broken block";
                return engine::VideoRead::Failed;
            }
            time = {0.04 * decoded, 0.04 * (decoded + 1)};
            ++decoded;
            return engine::VideoRead::Frame;
        }
        int FrameWidth() const override { return 2; }
        int FrameHeight() const override { return 2; }
        bool CopyRgba(std::span<std::uint8_t> rgba, std::string&) override {
            std::fill(rgba.begin(), rgba.end(), std::uint8_t{255});
            return true;
        }
        // A player that answered the failure by looping would get three good frames again and fail
        // a second time, which the test would see as a second end and a second error.
        bool Rewind(std::string&) override {
            decoded = 0;
            return true;
        }
        int decoded = 0;
    };
};

class VideoPlayback : public ::testing::Test {
  protected:
    // The runtime is built first, from a config that already holds the decoder. The scene is made
    // and activated in the body, once the runtime exists.
    VideoPlayback() : runtime_(WithDecoder()) {
        engine::RegisterEngineComponents();
        engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR);
        scene_ = &engine::SceneSystem::CreateScene("Video");
        engine::SceneSystem::SetActiveScene(*scene_);
    }

    // Static because it runs in the initialiser list, before any member of the fixture has been
    // built.
    static engine::RuntimeConfig WithDecoder() {
        engine::RuntimeConfig config;
        config.videoDecoder = app::VideoDecoding();
        return config;
    }

    static std::shared_ptr<VideoClip> SampleClip() {
        return engine::Assets::Load<VideoClip>(kSampleClip);
    }

    // A player of the clip that starts as its object comes to life, as one loaded from a scene
    // does; the frames whose update raised the clip's end are kept in `ends_`.
    VideoPlayer& Play(std::shared_ptr<VideoClip> clip, bool loop) {
        engine::SceneObject& object = scene_->CreateObject("Splash");
        // Switched off before the player is added, so that clip, loop flag and listener are all in
        // place when SetActive(true) below brings it to life.
        object.SetActive(false);
        auto& player = object.AddComponent<VideoPlayer>();
        player.SetClip(std::move(clip));
        player.SetLoop(loop);
        // The lambda captures the fixture, so several players made in one test write to the same
        // ends_.
        player.AddClipEndListener(
            [this](VideoPlayer&) { ends_.push_back(engine::Time::FrameCount()); });
        object.SetActive(true);
        return player;
    }

    void Frames(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            // One tick is one update and raises the frame count by one, which is what lets the
            // tests compare frame counts with numbers of updates.
            runtime_.Tick(kStep);
        }
    }

    engine::Runtime runtime_;
    engine::Scene* scene_ = nullptr;
    std::vector<std::int64_t> ends_;
};

TEST_F(VideoPlayback, TheSampleClipEndsHeadlessOnceItsLengthHasPlayed) {
    engine::LogCapture log;
    // As a splash scene holds it: the clip on a full-screen image, the end wired to hide a
    // cover, playing from creation.
    engine::BuiltObjects built = engine::BuildObjects(nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Splash", "components": [
         {"type": "RectTransform"}, {"type": "Image", "id": 2},
         {"type": "VideoPlayer", "id": 3, "clip": {"asset": "video/splash.webm"},
          "targetImage": {"ref": 2}, "targetRenderer": {"ref": 6},
          "onClipEnd": [{"target": {"ref": 4}, "operation": "SetActive", "argument": false}]}]},
      {"id": 4, "name": "Cover", "components": []},
      {"id": 5, "name": "Screen", "components": [
         {"type": "MeshFilter", "mesh": "quad"}, {"type": "MeshRenderer", "id": 6}]}]})"),
                                                      "splash.json");
    ASSERT_TRUE(built.Ok()) << built.error;
    // The roots come in the order of the JSON: 0 is Splash, 1 is Cover and 2 is Screen.
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    VideoPlayer& player = *roots[0]->GetComponent<VideoPlayer>();
    ASSERT_TRUE(player.IsPlaying());
    // The image and the screen's material must both hold the player's own texture, not a copy,
    // since later frames are written into that one texture.
    EXPECT_EQ(roots[0]->GetComponent<engine::Image>()->GetTexture(), player.Frame());
    const auto screen = roots[2]->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTexture(engine::SurfaceLook::kTextureProperty), player.Frame());
    std::vector<bool> coverHidden;
    // Added after the wired SetActive operation, so reading Cover's state in here shows whether
    // the wired listener has run by then.
    player.AddClipEndListener([&](VideoPlayer&) {
        ends_.push_back(engine::Time::FrameCount());
        coverHidden.push_back(!roots[1]->ActiveSelf());
    });

    // 63 updates make 1.96875 s, one step short of the end.
    Frames(kUpdatesPerPass - 1);
    EXPECT_TRUE(ends_.empty()) << "2 s are not over yet";
    EXPECT_TRUE(roots[1]->ActiveSelf());
    // Runs on to update 127, well past the end at 64, so an end raised again in a later update
    // would add a second entry.
    Frames(kUpdatesPerPass);
    EXPECT_EQ(ends_, std::vector<std::int64_t>{kUpdatesPerPass});
    EXPECT_EQ(coverHidden, std::vector<bool>{true}) << "wired listeners run first";
    EXPECT_FALSE(player.IsPlaying());
    // The texture's version goes up with each converted frame. A step of 0.03125 s is shorter than
    // a frame's 0.04 s, so no update has to skip a frame; some updates bring no new one and must
    // leave the version as it is.
    EXPECT_EQ(player.Frame()->Version(), static_cast<std::uint64_t>(kClipFrames))
        << "every frame of the clip was converted once, none twice";
    // The last frame stays shown, with the bar across the whole width below the middle.
    const engine::Texture& last = *player.Frame();
    EXPECT_TRUE(Near(PixelAt(last, 8, kBarRow), kTeal)) << Show(PixelAt(last, 8, kBarRow));
    // Row 301 mirrors the bar's row 658 (959 - 658). In a frame stored bottom row first, the teal
    // bar would turn up here.
    EXPECT_TRUE(Near(PixelAt(last, 8, kClipHeight - 1 - kBarRow), kNavy))
        << "the top row comes first: " << Show(PixelAt(last, 8, kClipHeight - 1 - kBarRow));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(VideoPlayback, FramesAreRgbaRowsOfTheClipsSize) {
    VideoPlayer& player = Play(SampleClip(), false);
    const engine::Texture& first = *player.Frame();
    // Read before any tick: activating the object must already have decoded and converted one
    // frame.
    ASSERT_EQ(first.Version(), 1u) << "the first frame is there as soon as it plays";
    EXPECT_EQ(first.Width(), kClipWidth);
    EXPECT_EQ(first.Height(), kClipHeight);
    ASSERT_EQ(first.Pixels().size(), static_cast<std::size_t>(kClipWidth) * kClipHeight * 4);
    // The alpha bytes sit at 3, 7, 11 and so on. ASSERT leaves at the first wrong one instead of
    // reporting up to 518400 of them.
    for (std::size_t alpha = 3; alpha < first.Pixels().size(); alpha += 4) {
        ASSERT_EQ(first.Pixels()[alpha], 255) << "opaque, at byte " << alpha;
    }
    EXPECT_TRUE(Near(PixelAt(first, 4, 4), kNavy)) << Show(PixelAt(first, 4, 4));
    // Row 390, in the upper half, where the first frame already shows orange at the middle of the
    // width.
    const int ringRow = kClipHeight / 2 - 90;
    EXPECT_TRUE(Near(PixelAt(first, kClipWidth / 2, ringRow), kOrange))
        << Show(PixelAt(first, kClipWidth / 2, ringRow));
    EXPECT_TRUE(Near(PixelAt(first, 8, kBarRow), kNavy)) << "no bar yet at the start";
}

TEST_F(VideoPlayback, ALoopingClipEndsAtEveryPassAndStartsOverFromItsFirstFrame) {
    VideoPlayer& player = Play(SampleClip(), true);
    // Copied out, because playback goes on to write later frames into the same texture.
    const std::vector<std::uint8_t> firstFrame(player.Frame()->Pixels().begin(),
                                               player.Frame()->Pixels().end());
    std::vector<bool> startedOver;
    // When the end is raised, the player must already have gone back and put the first frame up
    // again. The comparison is byte for byte, so the second decoding has to match the first
    // exactly.
    player.AddClipEndListener([&](VideoPlayer& ended) {
        const auto pixels = ended.Frame()->Pixels();
        startedOver.push_back(
            std::equal(pixels.begin(), pixels.end(), firstFrame.begin(), firstFrame.end()));
    });

    // 202 updates: three full passes ending at 64, 128 and 192, then ten updates into the fourth,
    // which is 0.3125 s.
    Frames(3 * kUpdatesPerPass + 10);
    EXPECT_EQ(ends_, (std::vector<std::int64_t>{kUpdatesPerPass, 2 * kUpdatesPerPass,
                                                3 * kUpdatesPerPass}));
    EXPECT_EQ(startedOver, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.PlaybackSeconds(), 10 * kStep, 1e-9) << "the new pass keeps its time";
}

TEST_F(VideoPlayback, AClipThatCannotBePlayedWritesOneErrorLineAndEndsOnce) {
    const testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "notes.webm", "these are not the frames of a video\n");
    {
        // Takes only the first 600 bytes of the real clip, so the file starts like a video and
        // then breaks off. The block closes the stream before the cases are built.
        std::ifstream sample(std::string(ORV_ASSETS_DIR) + "/" + kSampleClip, std::ios::binary);
        std::string head(600, '\0');
        sample.read(head.data(), static_cast<std::streamsize>(head.size()));
        testsupport::WriteFile(folder / "cut.webm", head);
    }
    const struct {
        const char* what;
        std::shared_ptr<VideoClip> clip;
        std::string named;
        std::shared_ptr<engine::VideoDecoder> decoder;
        // The update, counted from the player's start, whose end of clip the failure brings.
        std::int64_t endsAt;
    } cases[] = {
        {"a missing file", VideoClip::FromFile(folder / "none.webm"), "none.webm",
         app::VideoDecoding(), 1},
        {"a file that is no video", VideoClip::FromFile(folder / "notes.webm"), "notes.webm",
         app::VideoDecoding(), 1},
        {"a clip cut short in its first frame", VideoClip::FromFile(folder / "cut.webm"),
         "cut.webm", app::VideoDecoding(), 1},
        {"no decoder in the run", SampleClip(), kSampleClip, nullptr, 1},
        {"no clip at all", nullptr, "Splash", app::VideoDecoding(), 1},
        // The fourth frame is due at 0.12 s, in the fourth update (0.125 s).
        {"a frame that fails to decode during playback", SampleClip(), kSampleClip,
         std::make_shared<FailingAfterThreeFrames>(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the decoder the runtime was configured with; null leaves the run with none. It
        // must come before Play, as the player may open its clip as soon as it is activated.
        engine::VideoDecoder::Install(c.decoder);
        ends_.clear();
        engine::LogCapture log;
        // The clock and the scene carry on from case to case, so the expected end is counted from
        // here and not from zero.
        const std::int64_t start = engine::Time::FrameCount();
        // Looping is on to show that a failure ends playback for good, where a clip that reached
        // its end would start over.
        VideoPlayer& player = Play(c.clip, true);
        Frames(8);
        EXPECT_EQ(ends_, std::vector<std::int64_t>{start + c.endsAt}) << "once, not looped";
        EXPECT_FALSE(player.IsPlaying());
        ASSERT_EQ(log.ErrorCount(), 1);
        const engine::LogLine line = log.Errors().front();
        // The name may stand in the message or in its context. With no clip there is no file to
        // name, so the object's name, Splash, is looked for.
        EXPECT_NE((line.text + " " + line.context).find(c.named), std::string::npos) << line.text;
    }
}

}  // namespace
