/*
 * Checks that ResetEngineState puts the process-wide state of the engine's modules back to its
 * starting value. A table row picks one value of a module, with a function that changes it and one
 * that reads it as text, so a single test body serves all rows: reset, read, change, read again,
 * reset, compare. A module that gains such state needs a row here, or a forgotten reset goes
 * unnoticed by this test.
 */
#include "engine/runtime/EngineReset.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VideoDecoding.h"
#include "engine/application/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/rx/FrameStreams.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/video/VideoDecoder.h"
#include "support/FixedWidthMeasurer.h"

namespace {

// A piece of one module's process-wide state: how a run changes it, and how to read it.
struct ModuleState {
    const char* name;
    std::function<void()> change;
    std::function<std::string()> read;
};

// googletest finds this function by argument-dependent lookup and prints the parameter with it;
// otherwise the row would be shown as raw bytes.
void PrintTo(const ModuleState& state, std::ostream* out) {
    *out << state.name;
}

// Each row stands for a module whose own reset must be part of the engine's.
std::vector<ModuleState> States() {
    // Shared by both lambdas of the Rx row, which hold the pointer by value and so keep the
    // subscription alive after States() has returned. The row compares the disposed flag: an empty
    // Subscription has to read as disposed, the live one as not, and the reset has to dispose it.
    auto frameSubscription = std::make_shared<engine::Subscription>();
    return {
        {"CoreScenes", [] { engine::SceneSystem::CreateScene("Left over"); },
         [] { return std::to_string(engine::SceneSystem::LoadedScenes().size()); }},
        {"CoreLayers",
         [] {
             engine::Layers::SetNames({"0", "1", "2", "3", "4", "5", "6", "7", "Renamed"});
         },
         [] { return engine::Layers::LayerToName(8); }},
        {"Time", [] { engine::Time::SetTimeScale(0.5f); },
         [] { return std::to_string(engine::Time::TimeScale()); }},
        {"Async", [] { engine::MainThreadQueue::Post([] {}); },
         [] { return std::to_string(engine::MainThreadQueue::PendingCount()); }},
        {"Rx",
         [frameSubscription] {
             *frameSubscription =
                 engine::FrameStreams::EveryUpdate().Subscribe([](engine::Unit) {});
         },
         [frameSubscription] { return std::to_string(frameSubscription->IsDisposed()); }},
        {"Audio", [] { engine::AudioSystem::Instance().SetMaxAudibleVoices(3); },
         [] { return std::to_string(engine::AudioSystem::Instance().MaxAudibleVoices()); }},
        {"Assets", [] { engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR); },
         [] { return engine::AssetDatabase::Root().string(); }},
        {"Application", [] { engine::Application::SetIdentifier("com.example.left"); },
         [] { return engine::Application::Identifier(); }},
        {"Physics", [] { engine::PhysicsWorld::SetCellSize(7.0f); },
         [] { return std::to_string(engine::PhysicsWorld::CellSize()); }},
        {"Input",
         [] {
             engine::InputState::SetMove({1.0f, 0.0f});
         },
         [] { return std::to_string(engine::InputState::Move().x); }},
        {"RenderScreen", [] { engine::Screen::SetSize(640, 480); },
         [] { return std::to_string(engine::Screen::Width()); }},
        {"RenderSettings", [] { engine::RenderSettings::RequestAmbientRefresh(); },
         [] { return std::to_string(engine::RenderSettings::AmbientRefreshCount()); }},
        {"UiTextMeasurer",
         [] { engine::TextMeasurer::Install(std::make_shared<testsupport::FixedWidthMeasurer>()); },
         [] { return std::to_string(engine::TextMeasurer::Installed() != nullptr); }},
        {"VideoDecoder", [] { engine::VideoDecoder::Install(app::VideoDecoding()); },
         [] { return std::to_string(engine::VideoDecoder::Installed() != nullptr); }},
    };
}

class EngineReset : public ::testing::TestWithParam<ModuleState> {
  protected:
    // A failed ASSERT leaves the test body before its second reset, so the destructor resets once
    // more and keeps the changed state away from later tests.
    ~EngineReset() override { engine::ResetEngineState(); }
};

TEST_P(EngineReset, BringsTheModuleBackToAFreshRun) {
    // Earlier tests in the process may have left state behind, so the fresh value is read after a
    // reset.
    engine::ResetEngineState();
    const std::string fresh = GetParam().read();
    GetParam().change();
    ASSERT_NE(GetParam().read(), fresh) << "the change must show";
    engine::ResetEngineState();
    EXPECT_EQ(GetParam().read(), fresh);
}

// The empty first argument leaves the suite without an instantiation prefix.
INSTANTIATE_TEST_SUITE_P(, EngineReset, ::testing::ValuesIn(States()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
