/*
 * Measures finding the link under a point in a wrapped, centred label. The scene is built once,
 * with one canvas and one label, and the canvas is laid out by hand because no frame is ticked
 * here. The timed loop then calls FindLinkAt with a point that moves along one horizontal line, so
 * that both hits and misses can be part of the average.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinkHit.h"
#include "engine/ui/UiRegistration.h"

namespace {

// A click on the user agreement's closing paragraph: five wrapped lines in the shipped fonts
// with three links, laid out afresh and searched, as every click on a link label is.
void BM_FindLinkInAWrappedParagraph(benchmark::State& state) {
    auto measurer = std::make_shared<engine::SdlTextMeasurer>();
    // Without fonts there is no text to measure, so the benchmark is skipped before a scene is
    // built.
    if (!measurer->Available()) {
        state.SkipWithError("no fonts");
        return;
    }
    engine::Runtime runtime(engine::RuntimeConfig{});
    engine::RegisterUiComponents();
    engine::Scene& scene = engine::SceneSystem::CreateScene("Bench");
    engine::SceneSystem::SetActiveScene(scene);
    auto& canvas = scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
    engine::SceneObject& object = scene.CreateObject("Label");
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(engine::Vector2{0.0f});
    rect.SetAnchorMax(engine::Vector2{0.0f});
    rect.SetSizeDelta({900.0f, 400.0f});
    rect.SetAnchoredPosition({540.0f, 960.0f});
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(36);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetText(
        "By playing you agree to the <link=https://example.com/terms>terms of use</link> and "
        "have read the <link=https://example.com/privacy>privacy policy</link>. Questions about "
        "your data go to <link=https://example.com/support>our support page</link>, where we "
        "answer within a few days.");
    // The label's rectangle must be up to date before the first search, since the loop does no
    // layout of the canvas.
    canvas.UpdateLayout();
    int found = 0;
    float x = 100.0f;
    for (auto _ : state) {
        found += engine::FindLinkAt(label, {x, 960.0f}, nullptr, *measurer).index >= 0 ? 1 : 0;
        // x goes 100, 107, 114 and so on up to 982, the first value not below 980, and then back
        // to 100: 127 different points, after which the same sequence repeats.
        x = x >= 980.0f ? 100.0f : x + 7.0f;
    }
    // Handing the hit count over keeps the compiler from dropping the searches as unused work.
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FindLinkInAWrappedParagraph);

}  // namespace
