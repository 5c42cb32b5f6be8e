/*
 * Measures one update pass of the tween system with 1,000 tweens running. The setup gives each
 * image one tween of six kinds and runs one whole frame, after which the timed loop calls just the
 * clock and the tween pass, leaving out layout and the rest of a frame. A count after the loop
 * confirms that the load stayed constant, which the per-tween figure relies on.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kTweens = 1'000;
// At 1/60 s a pass, a span of this many seconds lasts about 60 billion passes.
constexpr float kLongSpan = 1.0e9f;  // none ends while measured

// One tween on each of 1,000 images under a canvas, the kinds taken in turn (local x, anchored
// x, anchored position, anchor min, anchor max, colour). One iteration is one tween pass of a
// frame; reported per tween too.
void BM_RunningTweensPerFrame(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < kTweens; ++i) {
        engine::SceneObject& item = scene.CreateObject("Item" + std::to_string(i));
        item.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& rect = item.AddComponent<engine::RectTransform>();
        auto& image = item.AddComponent<engine::Image>();
        // 1,000 is 166 times 6 plus 4, so the first four kinds get 167 tweens each and the last
        // two 166 each.
        switch (i % 6) {
            case 0:
                engine::TweenLocalX(item.GetTransform(), 500.0f, kLongSpan);
                break;
            case 1:
                engine::TweenAnchoredX(rect, 500.0f, kLongSpan);
                break;
            case 2:
                engine::TweenAnchoredPosition(rect, {500.0f, 200.0f}, kLongSpan);
                break;
            case 3:
                engine::TweenAnchorMin(rect, {1.0f, 1.0f}, kLongSpan);
                break;
            case 4:
                engine::TweenAnchorMax(rect, {1.0f, 1.0f}, kLongSpan);
                break;
            default:
                engine::TweenColor(image, engine::Color::Black(), kLongSpan);
                break;
        }
    }
    // One full frame before the clock starts keeps first-frame work out of the measurement.
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        engine::TweenSystem::RunUpdatePhase();
    }
    // Each pass is counted as kTweens tweens below, so any other number still running would make
    // that figure wrong.
    if (engine::TweenSystem::RunningCount() != kTweens) {
        state.SkipWithError("a tween ended while measured");
    }
    // The rate is tweens per second, and inverting it gives seconds per tween. For example, 100
    // iterations in 5 ms are 100,000 tweens, or 20 million a second, which is reported as 50 ns.
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunningTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
