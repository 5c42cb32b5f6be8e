#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchWindow.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kLiveParticles = 10'000;
constexpr float kLifetime = 2.0f;
// Frames that fill the system to its steady state (a lifetime and a little more).
constexpr int kFillFrames = static_cast<int>(kLifetime / kFrameStep) + 10;

// A fountain that holds kLiveParticles in its steady state: every frame some are born and as
// many expire, all of them fall and are drawn.
engine::ParticleSystem& AddFountain(engine::Scene& scene, int live = kLiveParticles) {
    auto& system = scene.CreateObject("Fountain").AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = system.Settings();
    settings.maxParticles = live;
    settings.startLifetime = kLifetime;
    settings.rateOverTime = static_cast<float>(live) / kLifetime;
    settings.startSpeed = 6.0f;
    settings.startSize = 0.15f;
    settings.angle = 30.0f;
    settings.radius = 0.5f;
    settings.gravityModifier = 1.0f;
    settings.sizeOverLifetime = {1.0f, 0.2f};
    settings.colorOverLifetime = {engine::Color::White(), {1.0f, 0.4f, 0.1f, 0.0f}};
    system.Play();
    return system;
}

engine::Scene& FreshScene() {
    engine::Scene& scene = engine::SceneSystem::CreateScene("Particles");
    engine::SceneSystem::SetActiveScene(scene);
    return scene;
}

// One frame of the headless engine with 10,000 live particles: emission, ageing, expiry and
// motion of all of them in the system's update.
void BM_SimulateParticles(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::ParticleSystem& system = AddFountain(FreshScene());
    for (int frame = 0; frame < kFillFrames; ++frame) {
        runtime.Tick(kFrameStep);
    }
    for (auto _ : state) {
        runtime.Tick(kFrameStep);
    }
    state.counters["live_particles"] = static_cast<double>(system.ParticleCount());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(system.ParticleCount()));
}
BENCHMARK(BM_SimulateParticles)->Unit(benchmark::kMicrosecond);

// What the renderer's CPU half does per frame with them: a camera-facing square each.
void BM_GatherParticleQuads(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::ParticleSystem& system = AddFountain(FreshScene());
    for (int frame = 0; frame < kFillFrames; ++frame) {
        runtime.Tick(kFrameStep);
    }
    std::vector<engine::ParticleQuad> quads;
    quads.reserve(kLiveParticles);
    for (auto _ : state) {
        quads.clear();
        system.AppendQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_GatherParticleQuads)->Unit(benchmark::kMicrosecond);

// A simulated and drawn frame of the fountain in a 720 x 1280 window, the GPU work finished
// (Mesa rasterises on the CPU under Xvfb); with no particles, what the rest of the frame costs.
void BM_SimulateAndDrawParticles(benchmark::State& state) {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    const auto opened = benchsupport::OpenBenchWindow(state, kWidth, kHeight);
    if (opened == nullptr) {
        return;
    }
    engine::SdlWindow& window = *opened->window;
    engine::GlRenderer& renderer = *opened->renderer;
    {
        engine::Runtime runtime(engine::RuntimeConfig{});
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Scene& scene = FreshScene();
        engine::SceneObject& eye = scene.CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0.0f, 3.0f, -12.0f});
        eye.AddComponent<engine::Camera>();
        eye.AddComponent<engine::CameraBrain>();
        AddFountain(scene, static_cast<int>(state.range(0)));
        const auto frame = [&] {
            window.PumpEvents();
            runtime.Tick(kFrameStep);
            renderer.RenderFrame(kWidth, kHeight);
            renderer.FinishGpuWork();
            window.SwapBuffers();
        };
        for (int i = 0; i < kFillFrames; ++i) {
            frame();
        }
        for (auto _ : state) {
            frame();
        }
        const engine::GlFrameStats& stats = renderer.LastFrameStats();
        state.counters["particles_drawn"] = static_cast<double>(stats.particlesDrawn);
        state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
        state.counters["renderer_cpu_ms"] = stats.buildMilliseconds;
    }
    renderer.Shutdown();
    engine::Screen::Reset();
}
BENCHMARK(BM_SimulateAndDrawParticles)
    ->ArgName("liveParticles")
    ->Arg(0)
    ->Arg(kLiveParticles)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
