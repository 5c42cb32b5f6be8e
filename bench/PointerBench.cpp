#include <benchmark/benchmark.h>

#include "PerItem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/Tracking3DPosition.h"

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 40;  // 1,000 buttons on the 1080 x 1920 screen

// A rectangle of the given size centred where the anchor point falls on its parent.
engine::RectTransform& AddRect(engine::Scene& scene, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 size) {
    engine::SceneObject& object = scene.CreateObject("rect");
    object.GetTransform().SetParent(&parent, false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    return rect;
}

// A tap (down, then up, one raycast each) on a canvas of 1,000 image buttons; the tap lands on
// the first button, the deepest in hit order, so each raycast walks the whole canvas.
void BM_PointerTapOverButtons(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
    engine::SceneSystem::SetActiveScene(scene);
    engine::EventSystem& events = *engine::EventSystem::EnsureCurrent();
    auto& canvas = scene.CreateObject("canvas").AddComponent<engine::Canvas>();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const engine::Vector2 centre{(20.0f + 43.0f * column) / 1080.0f,
                                         (20.0f + 47.0f * row) / 1920.0f};
            engine::RectTransform& rect = AddRect(scene, canvas.GetTransform(), centre, {40, 44});
            rect.Owner().AddComponent<engine::Image>();
            rect.Owner().AddComponent<engine::Button>();
        }
    }
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        events.SimulatePointerDown({20, 20});
        benchmark::DoNotOptimize(events.SimulatePointerUp({20, 20}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerTapOverButtons)->Unit(benchmark::kMicrosecond);

// One frame of 1,000 screen markers, each following its own object: projection through the
// camera, the conversion into the parent rectangle and the clamp to its edge.
void BM_ScreenMarkersPerFrame(benchmark::State& state) {
    constexpr int kMarkers = 1000;
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
    engine::SceneSystem::SetActiveScene(scene);
    auto& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    auto& canvas = scene.CreateObject("canvas").AddComponent<engine::Canvas>();
    engine::RectTransform& panel =
        AddRect(scene, canvas.GetTransform(), engine::Vector2{0.5f}, {1080, 1920});
    for (int i = 0; i < kMarkers; ++i) {
        engine::SceneObject& target = scene.CreateObject("target");
        // Spread over a wide arc in front of and behind the camera, so some clamp.
        const float x = static_cast<float>(i % 50) - 25.0f;
        const float z = static_cast<float>(i / 50) - 5.0f;
        target.GetTransform().SetPosition({x, 0.5f, z});
        engine::RectTransform& marker =
            AddRect(scene, panel.GetTransform(), engine::Vector2{0.5f}, {60, 60});
        auto& tracking = marker.Owner().AddComponent<OrvFramework::Fw::Tracking3DPosition>();
        tracking.SetTrackParams(&target.GetTransform(), &camera, &camera);
    }
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        runtime.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kMarkers);
    state.counters["per_marker"] = benchsupport::PerItem(state, kMarkers);
}
BENCHMARK(BM_ScreenMarkersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
