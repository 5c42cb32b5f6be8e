/*
 * Owns the life of one engine run: construction resets the services and installs the configured
 * ones, Start() loads the project settings and first scene, and Tick() advances everything by one
 * frame. The order of phases inside Tick() is the contract between the modules, since each phase
 * works on what the earlier ones left. Time that physics has not yet consumed carries over from
 * frame to frame. Report() gathers the outcome as JSON, together with sections registered by name.
 */
#include "engine/runtime/Runtime.h"

#include "engine/render/Screen.h"

#include "engine/render/Renderer.h"

#include "engine/application/Application.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineReset.h"
#include "engine/rx/FrameStreams.h"
#include "engine/time/FrameTiming.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

// Physics steps a single frame may run; beyond it the simulation slows rather than spirals.
constexpr int kMaxPhysicsStepsPerFrame = 4;
}  // namespace

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
    // The reset precedes the installs and the seed, so that these land on fresh state and are not
    // undone by it.
    ResetEngineState();
    Log::ResetCounters();
    TextMeasurer::Install(config_.textMeasurer);
    VideoDecoder::Install(config_.videoDecoder);
    if (config_.seed) {
        Random::InitState(*config_.seed);
    }
    g_current = this;
}

Runtime::~Runtime() {
    // Runs while Current() still returns this runtime and its members are alive, so code called by
    // the reset can reach both.
    ResetEngineState();
    // A runtime constructed later may have taken over; it then stays current.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Runtime* Runtime::Current() {
    return g_current;
}

bool Runtime::Start(std::string_view firstScene) {
    if (!AssetDatabase::SetRoot(config_.assetsDir)) {
        return false;
    }
    // Settings go in before the scene loads, so that loading already sees the layer names and the
    // fixed step.
    ApplyProjectSettings();
    StartAudio();
    Scene* scene = AssetDatabase::LoadSceneNow(firstScene);
    if (scene == nullptr) {
        return false;
    }
    SceneSystem::SetActiveScene(*scene);
    sceneHistory_.Observe(Time::FrameCount());
    return true;
}

void Runtime::ApplyProjectSettings() {
    const auto project = AssetDatabase::LoadResource("Project");
    if (!project) {
        return;
    }
    if (const auto layers = project->find("layers");
        layers != project->end() && layers->is_array()) {
        std::vector<std::string> names;
        for (const auto& name : *layers) {
            // A non-string entry becomes an empty name instead of being skipped, so later layers
            // keep their index: ["A", 5, "B"] gives "A", "", "B".
            names.push_back(name.is_string() ? name.get<std::string>() : std::string());
        }
        Layers::SetNames(names);
    }
    if (const auto step = project->find("fixedDeltaTime");
        step != project->end() && step->is_number()) {
        Time::SetFixedDeltaTime(step->get<float>());
    }
}

void Runtime::StartAudio() {
    AudioSystem::Instance().StartDevice(config_.audioDevice);
}

void Runtime::Tick(float realStep) {
    FrameTiming::BeginFrame();
    Time::Advance(realStep);
    MainThreadQueue::Drain();

    physicsTime_ += Time::DeltaTime();
    const float fixedStep = Time::FixedDeltaTime();
    // With a fixed step of 0.02, a frame that brings the total to 0.05 runs two steps and carries
    // 0.01 over. A total of 0.2 runs four steps and drops the remaining 0.12. A fixed step of 0 or
    // less runs none.
    for (int steps = 0; fixedStep > 0.0f && physicsTime_ >= fixedStep; ++steps) {
        if (steps == kMaxPhysicsStepsPerFrame) {
            physicsTime_ = 0.0f;
            break;
        }
        Lifecycle::RunPhysicsStep();
        PhysicsWorld::Step();
        physicsTime_ -= fixedStep;
    }

    Lifecycle::RunFirstFrames();
    Lifecycle::RunUpdate();
    TweenSystem::RunUpdatePhase();
    FrameStreams::FireUpdate();
    TaskScheduler::RunUpdatePhase();
    Lifecycle::RunLateUpdate();
    CameraBrain::UpdateAll();
    LayoutQueue::ResolvePending();
    // Drawn after late update, cameras and layout, so the picture shows this frame's final state.
    Render();

    TaskScheduler::RunEndOfFramePhase();
    // Objects marked for destruction last through drawing and the end-of-frame tasks; the scene
    // history is observed only after unloads finish.
    Lifecycle::RunDeferredDestroys();
    SceneSystem::FinishPendingUnloads();
    sceneHistory_.Observe(Time::FrameCount());
    AudioSystem::Instance().Update(Time::UnscaledDeltaTime());
    FrameTiming::EndFrame();
}

void Runtime::SetRenderer(Renderer* renderer) {
    // Null turns drawing off; the rest of the frame runs as before.
    renderer_ = renderer;
}

// A paused application is out of sight (a minimised window), so nothing is drawn for it.
void Runtime::Render() {
    if (renderer_ == nullptr || Application::IsPaused()) {
        return;
    }
    renderer_->RenderFrame(Screen::Width(), Screen::Height());
}

nlohmann::json Runtime::Report() const {
    nlohmann::json loaded = nlohmann::json::array();
    for (const Scene* scene : SceneSystem::LoadedScenes()) {
        loaded.push_back(scene->Name());
    }
    const Scene* active = SceneSystem::ActiveScene();
    nlohmann::json report{{"frames", Time::FrameCount()},
                          {"gameTime", Time::GameTime()},
                          {"activeScene", active != nullptr ? active->Name() : ""},
                          {"loadedScenes", std::move(loaded)},
                          {"scenes", sceneHistory_.Report()}};
    // Sections are written over the built-in entries, so one named "frames" replaces the frame
    // count, while "errors" is always the built-in value.
    for (const auto& [name, section] : reportSections_) {
        report[name] = section();
    }
    // Last, so that errors logged while the sections were made are counted.
    report["errors"] = Log::ErrorCount();
    return report;
}

// A name already present keeps its place and gets the new function, so each name is reported once.
void Runtime::SetReportSection(std::string name, std::function<nlohmann::json()> section) {
    for (auto& [existing, current] : reportSections_) {
        if (existing == name) {
            current = std::move(section);
            return;
        }
    }
    reportSections_.emplace_back(std::move(name), std::move(section));
}

}  // namespace engine
