/*
 * Checks, once with a trigger and once with a solid collider, that a ResourceConverter logs one
 * line per physics step while another collider rests inside it. The fixture registers the
 * components, each case supplies the expected prefix, and the log capture is compared with the
 * number of steps. A StepCounter on a separate object supplies that number when one frame holds
 * several steps.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineRegistration.h"
#include "game/ResourceConverter.h"
#include "game/StageRegistration.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

// Counts the physics steps, so that frames of several steps can be checked.
class StepCounter : public engine::Behaviour {
    ORV_COMPONENT(StepCounter)

  public:
    int steps = 0;

  protected:
    void OnPhysicsStep() override { ++steps; }
};

struct StayCase {
    const char* name;
    bool trigger;
    std::string_view prefix;
};

void PrintTo(const StayCase& c, std::ostream* out) {
    *out << c.name;
}

class ResourceConverterStays : public physicstest::PhysicsTest,
                               public ::testing::WithParamInterface<StayCase> {
  protected:
    ResourceConverterStays() {
        engine::RegisterEngineComponents();
        RegisterStageComponents();
    }

    // The lines of the converter, counted per prefix.
    static int LinesWith(const engine::LogCapture& capture, std::string_view prefix) {
        int count = 0;
        for (const engine::LogLine& line : capture.Lines()) {
            // The whole text has to match, prefix plus the name of the resting object, so a line
            // with the other prefix is not counted.
            if (line.text == std::string(prefix) + "Can") {
                EXPECT_EQ(line.context, "Converter");
                ++count;
            }
        }
        return count;
    }
};

TEST_P(ResourceConverterStays, WritesOneLinePerPhysicsStepWhileAColliderRestsInside) {
    auto& counter = Create("Counter").AddComponent<StepCounter>();
    engine::SceneObject& converter = BoxAt("Converter", {0, 0, 0}, {2, 2, 2}, GetParam().trigger);
    converter.AddComponent<ResourceConverter>();
    engine::SceneObject& can = SphereAt("Can", {5, 0, 0}, 0.25f);
    Frame();
    MoveTo(can, {0, 0, 0});
    Frame();  // the entry: no stay yet

    engine::LogCapture capture;
    // Three times the sleep threshold makes the can fall asleep well before the end, so the count
    // shows that lines keep coming for a sleeping collider. It also relies on a default frame
    // holding one physics step.
    const int steps = engine::PhysicsWorld::kSleepSteps * 3;
    Frames(steps);
    ASSERT_FALSE(engine::PhysicsWorld::IsAwake(*can.GetComponent<engine::Collider>()))
        << "the can has come to rest inside";
    EXPECT_EQ(LinesWith(capture, GetParam().prefix), steps);
    EXPECT_EQ(static_cast<int>(capture.Lines().size()), steps) << "and no other line";

    // The counter has been running since the first frame, so only the difference belongs to the
    // long frames.
    const int stepsBefore = counter.steps;
    Frames(3, 0.07f);  // frames of several physics steps
    const int moreSteps = counter.steps - stepsBefore;
    ASSERT_GT(moreSteps, 3);
    EXPECT_EQ(LinesWith(capture, GetParam().prefix), steps + moreSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Stays, ResourceConverterStays,
    ::testing::Values(StayCase{"Trigger", true, ResourceConverter::kTriggerStayPrefix},
                      StayCase{"Collision", false, ResourceConverter::kCollisionStayPrefix}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
