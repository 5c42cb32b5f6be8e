/*
 * Pins down where drawing falls within a frame of the runtime. A component, a renderer and a
 * coroutine add their lines to a shared step log as the runtime reaches them, and the tests
 * compare the log after running whole frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/async/FrameWait.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

// A global, since AddComponent builds LateUpdater itself and is given no reference to a log. The
// fixture's constructor clears it, so steps of an earlier test don't count.
std::vector<std::string> g_steps;

class LateUpdater final : public engine::Behaviour {
  public:
    ORV_COMPONENT(LateUpdater)
    void OnLateUpdate() override { g_steps.push_back("late update"); }
};

class RecordingRenderer final : public engine::Renderer {
  public:
    bool Initialize(std::string&) override { return true; }
    bool ReadPixels(int, int, std::vector<std::uint8_t>&) override { return false; }
    void Shutdown() override {}
    void RenderFrame(int widthPixels, int heightPixels) override {
        g_steps.push_back("render " + std::to_string(widthPixels) + "x" +
                          std::to_string(heightPixels));
    }
};

engine::Task<> RecordEndsOfFrames() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        g_steps.push_back("end of frame");
    }
}

class RenderStep : public testsupport::EngineTest {
  protected:
    RenderStep() {
        g_steps.clear();
        Create("Late").AddComponent<LateUpdater>();
        engine::Screen::SetSize(320, 480);
        runtime_.SetRenderer(&renderer_);
    }
    // Runs before renderer_ is destroyed, while the inherited runtime_ lives on; without it the
    // runtime would be left with a dangling pointer.
    ~RenderStep() override { runtime_.SetRenderer(nullptr); }

    RecordingRenderer renderer_;
};

TEST_F(RenderStep, OneTickDrawsOnceAfterTheLateUpdateAndBeforeTheEndOfTheFrame) {
    Frame();  // the component's first frame
    g_steps.clear();
    engine::Task<> ends = RecordEndsOfFrames();
    Frame();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"late update", "render 320x480", "end of frame"}));
    ends.Forget("RecordEndsOfFrames");
}

TEST_F(RenderStep, NothingIsDrawnWhilePausedOrWithoutARenderer) {
    Frame();
    g_steps.clear();
    engine::Application::SendPause(true);
    Frame();
    engine::Application::SendPause(false);
    runtime_.SetRenderer(nullptr);
    Frame();
    // Both frames ran their late update, so a pause or a missing renderer leaves out the drawing
    // but not the update.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"late update", "late update"}));
    runtime_.SetRenderer(&renderer_);
    Frame();
    EXPECT_EQ(g_steps.back(), "render 320x480");
}

}  // namespace
