/*
 * Measures the two costs of showing a video: getting a frame out of the clip, and drawing a frame
 * that has to be uploaded to the GPU. The decoding benchmark pulls frames from a stream without a
 * window or a scene. The drawing benchmark opens a window and uses a generated texture instead of
 * the clip, so that decoding does not enter its time. Each runs with the argument 0 and 1, and the
 * difference between the two is the price of the conversion or of the upload.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/VideoDecoding.h"
#include "bench/BenchWindow.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoDecoder.h"

namespace {

const std::string kSampleClip = std::string(ORV_ASSETS_DIR) + "/video/splash.webm";

// One frame of the sample clip (540 x 960 VP9): decoded, and with the argument 1 also
// converted to the RGBA rows a player shows. The clip starts over at its end, as a loop does.
void BM_DecodeVideoFrame(benchmark::State& state) {
    const bool convert = state.range(0) != 0;
    const auto decoder = app::VideoDecoding();
    std::string error;
    const std::unique_ptr<engine::VideoStream> stream = decoder->Open(kSampleClip, error);
    if (stream == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::uint8_t> rgba;
    engine::VideoFrameTime time;
    for (auto _ : state) {
        engine::VideoRead read = stream->Next(time, error);
        // At the end of the clip the stream is rewound and read again within the same iteration,
        // so that each iteration still yields one frame. If the rewind fails, read stays End and
        // the check below ends the benchmark with the error.
        if (read == engine::VideoRead::End && stream->Rewind(error)) {
            read = stream->Next(time, error);
        }
        if (read != engine::VideoRead::Frame) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (convert) {
            // The cast comes first so that the whole product is computed as size_t. At 4 bytes a
            // pixel, 540 x 960 needs 2,073,600 bytes. While the frame size stays the same, later
            // calls to resize change nothing.
            rgba.resize(static_cast<std::size_t>(stream->FrameWidth()) * stream->FrameHeight() *
                        engine::Texture::kBytesPerPixel);
            if (!stream->CopyRgba(rgba, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.counters["width"] = stream->FrameWidth();
    state.counters["height"] = stream->FrameHeight();
    // One frame per iteration, so items per second reads as frames decoded per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeVideoFrame)->ArgName("toRgba")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A drawn frame of a window of the clip's size filled by an image that shows a clip-sized
// texture: with the argument 1 the texture is new every frame (one upload each), with 0 it is
// not (the frame without the upload). The difference is the upload's share.
void BM_DrawVideoFrame(benchmark::State& state) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    const bool upload = state.range(0) != 0;
    const auto opened = benchsupport::OpenBenchWindow(state, kWidth, kHeight);
    if (opened == nullptr) {
        return;
    }
    engine::GlRenderer& renderer = *opened->renderer;
    {
        engine::Runtime runtime(engine::RuntimeConfig{});
        engine::Scene& scene = engine::SceneSystem::CreateScene("Video");
        engine::SceneSystem::SetActiveScene(scene);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& screen = scene.CreateObject("Video");
        screen.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& rect = screen.AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a size delta of zero stretch the image over its whole
        // parent.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto texture = std::make_shared<engine::Texture>();
        const auto pixels = texture->BeginWrite(kWidth, kHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Every fourth byte is alpha and fully opaque. The others follow a pattern cut to 8
            // bits: byte 40 gets 280 - 256 = 24.
            pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 7);
        }
        screen.AddComponent<engine::Image>().SetTexture(texture);
        // One frame is laid out, drawn and finished before the loop, so the texture's first upload
        // is not measured.
        runtime.Tick(1.0f / 60.0f);
        renderer.RenderFrame(kWidth, kHeight);
        renderer.FinishGpuWork();
        std::size_t uploads = 0;
        for (auto _ : state) {
            if (upload) {
                // The returned pixels are left as they are: beginning a write is what makes the
                // texture count as new.
                texture->BeginWrite(kWidth, kHeight);
            }
            renderer.RenderFrame(kWidth, kHeight);
            // Waiting here puts the GPU's work inside the iteration, not just the issuing of the
            // commands.
            renderer.FinishGpuWork();
            uploads += renderer.LastFrameStats().texturesUploaded;
        }
        // Shows that the two cases differ as intended: about 1 with the argument 1, and 0 without
        // new frames.
        state.counters["uploads_per_frame"] =
            static_cast<double>(uploads) / static_cast<double>(state.iterations());
        renderer.Shutdown();
    }
}
BENCHMARK(BM_DrawVideoFrame)->ArgName("newFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
