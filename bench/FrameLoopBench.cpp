#include <benchmark/benchmark.h>

#include "PerItem.h"
#include "engine/async/FrameWait.h"
#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace {

class Spinner : public engine::Behaviour {
    ORV_COMPONENT(Spinner)

  protected:
    void OnUpdate() override { GetTransform().Rotate({0.0f, 1.0f, 0.0f}); }
};

// Counts frames: the cheapest update that still does something, to show the loop's own cost.
class Counter : public engine::Behaviour {
    ORV_COMPONENT(Counter)

  public:
    int frames = 0;

  protected:
    void OnUpdate() override { benchmark::DoNotOptimize(++frames); }
};

engine::Task<> WaitEveryFrame(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame(token);
    }
}

// One frame of the whole loop with N objects that each update, and N coroutines each waiting
// for the next frame. Reported per object: one component update plus one wait resumed.
template <class Updating>
void BM_FrameLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = scene.CreateObject("spinner");
        object.AddComponent<Updating>();
        WaitEveryFrame(object.DestroyToken()).Forget("bench wait");
    }
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        runtime.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_object"] = benchsupport::PerItem(state, count);
}
BENCHMARK(BM_FrameLoop<Spinner>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoop<Counter>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
