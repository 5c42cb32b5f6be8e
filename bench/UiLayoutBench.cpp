#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kRows = 100;
constexpr int kItemsPerRow = 9;
// Rows and items: the rectangles laid out.
constexpr int kRectangles = kRows + kRows * kItemsPerRow;
constexpr float kStep = 1.0f / 60.0f;

// A list screen: on the default 1080 x 1920 screen, a fitted column of 100 fitted rows, each
// 9 images of 100 x 16 spaced 10 apart, with an event system. 1,000 rectangles in all.
struct ListScreen {
    ListScreen() : runtime(engine::RuntimeConfig{}) {
        engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
        engine::SceneSystem::SetActiveScene(scene);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& column = Add(canvas, "Column");
        column.AddComponent<engine::VerticalLayoutGroup>().SetSpacing(2);
        Fit(column);
        for (int row = 0; row < kRows; ++row) {
            engine::SceneObject& line = Add(column, "Row");
            line.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(10);
            Fit(line);
            for (int item = 0; item < kItemsPerRow; ++item) {
                engine::SceneObject& image = Add(line, "Item");
                image.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 16});
                image.AddComponent<engine::Image>();
                items.push_back(image.GetComponent<engine::RectTransform>());
            }
        }
        runtime.Tick(kStep);
    }

    engine::SceneObject& Add(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& object = engine::SceneSystem::ActiveScene()->CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    static void Fit(engine::SceneObject& object) {
        auto& fitter = object.AddComponent<engine::ContentSizeFitter>();
        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }

    engine::Runtime runtime;
    std::vector<engine::RectTransform*> items;
};

void ReportPerRectangle(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kRectangles);
}

// A frame in which nothing on the screen changed: the canvas brings its tree up to date and
// the layout finds nothing to do.
void BM_UiFrameUnchanged(benchmark::State& state) {
    ListScreen screen;
    for (auto _ : state) {
        screen.runtime.Tick(kStep);
    }
    ReportPerRectangle(state);
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A frame after one item in the middle changed its width: its row, the column and every row's
// place are laid out again.
void BM_UiFrameAfterAChange(benchmark::State& state) {
    ListScreen screen;
    engine::RectTransform& changing = *screen.items[screen.items.size() / 2];
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        changing.SetSizeDelta({wide ? 140.0f : 100.0f, 16.0f});
        screen.runtime.Tick(kStep);
    }
    ReportPerRectangle(state);
}
BENCHMARK(BM_UiFrameAfterAChange)->Unit(benchmark::kMicrosecond);

// The hit test a press makes, at four points: an item near the top, one in the middle, one
// near the bottom and a point beside the list, which misses every rectangle.
void BM_UiHitTestFourPoints(benchmark::State& state) {
    ListScreen screen;
    const engine::EventSystem& events = *engine::EventSystem::Current();
    const std::array<engine::Vector2, 4> points{
        engine::Vector2{100.0f, 1840.0f}, engine::Vector2{540.0f, 950.0f},
        engine::Vector2{980.0f, 80.0f}, engine::Vector2{10.0f, 960.0f}};
    int hits = 0;
    for (auto _ : state) {
        for (const engine::Vector2 point : points) {
            hits += events.RaycastTop(point) != nullptr ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
    state.counters["hits_per_pass"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiHitTestFourPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
