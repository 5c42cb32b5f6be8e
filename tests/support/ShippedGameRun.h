#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/Boot.h"
#include "app/LaunchOptions.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneManager.h"
#include "support/TempFolder.h"

namespace testsupport {

// The shipped game run headless over the shipped assets, prepared as orv-game prepares a run
// (every layer's components, the preference file and the services' stand-ins in a fresh data
// folder), and driven frame by frame.
class ShippedGameRun : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;
    // Frames of kStep: the start-up and the loads are quick.
    static constexpr int kLoadFrames = 300;

    explicit ShippedGameRun(std::optional<std::uint32_t> seed = std::nullopt) {
        app::LaunchOptions options;
        options.headless = true;
        options.dataDir = data_.Path();
        options.assetsDir = ORV_ASSETS_DIR;
        engine::RuntimeConfig config;
        config.assetsDir = options.assetsDir;
        config.dataDir = options.dataDir;
        config.seed = seed;
        runtime_ = std::make_unique<engine::Runtime>(std::move(config));
        app::PrepareRun(options);
    }
    ~ShippedGameRun() override {
        runtime_.reset();
        OrvFramework::ResetFrameworkState();
    }

    // What the run does between two frames, as orv-game's frame loop does.
    virtual void AfterFrame() {}

    void Frame() {
        runtime_->Tick(kStep);
        AfterFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Runs frames until the condition holds; false when it still fails after `frames`.
    bool RunUntil(const std::function<bool()>& condition, int frames = kLoadFrames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

    // The scene the scene flow tracks under the name, or null.
    static engine::Scene* TrackedScene(std::string_view name) {
        const auto* context = OrvFramework::Fw::Context::Current();
        const auto* scenes =
            context != nullptr ? context->GetManager<OrvFramework::Fw::SceneManager>() : nullptr;
        return scenes != nullptr ? scenes->TrackedScene(name) : nullptr;
    }

    TempFolder data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testsupport
