/*
 * Checks two things that depend on a component's type: what a lookup by type returns, and which
 * per-frame passes a component takes part in. The lookups accept derived types and go by the order
 * in which components were added. For the passes, small component types override different hooks
 * and log their calls to g_calls, so the order of the log shows the order of the passes too.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;

class Shape : public engine::Behaviour {
    ORV_COMPONENT(Shape)
};

class Round final : public Shape {
    ORV_COMPONENT(Round)
};

class Label final : public engine::Behaviour {
    ORV_COMPONENT(Label)
};

using ComponentLookup = testsupport::EngineTest;

TEST_F(ComponentLookup, FindsTheFirstComponentOfTheTypeOrOfATypeDerivedFromIt) {
    SceneObject& object = Create("a");
    Label& label = object.AddComponent<Label>();
    Round& round = object.AddComponent<Round>();
    Shape& shape = object.AddComponent<Shape>();
    SceneObject& other = Create("b");
    other.AddComponent<Label>();
    // Twice: the second round answers from what the first one found out about the types.
    for (int round_ = 0; round_ < 2; ++round_) {
        // Round was added before the plain Shape and counts as one, so it is the first match; an
        // exact type match gets no preference.
        EXPECT_EQ(object.GetComponent<Shape>(), &round);
        EXPECT_EQ(object.GetComponent<Round>(), &round);
        EXPECT_EQ(object.GetComponent<Label>(), &label);
        EXPECT_EQ(object.GetComponent<engine::Behaviour>(), &label);
        // The transform is there before any added component, so it comes first when every
        // component matches.
        EXPECT_EQ(object.GetComponent<engine::Component>(), &object.GetTransform());
        EXPECT_EQ(object.GetComponent<engine::Transform>(), &object.GetTransform());
        EXPECT_THAT(object.GetComponents<Shape>(), ElementsAre(&round, &shape));
        // This object holds a Label but no Shape, so what was found on the first object must not
        // leak into its answer.
        EXPECT_EQ(other.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(other.GetComponent<Round>(), nullptr);
        // A lookup through a component searches the object it belongs to.
        EXPECT_EQ(label.GetComponent<Round>(), &round);
    }
}

// --- which per-frame passes a component is in ------------------------------------------------

std::vector<std::string> g_calls;

class Passive : public engine::Behaviour {
    ORV_COMPONENT(Passive)

  protected:
    // Not one of the three per-frame hooks, so overriding it puts the component in no pass.
    void OnEnable() override { g_calls.push_back("passive.enable"); }
};

class Updating : public engine::Behaviour {
    ORV_COMPONENT(Updating)

  protected:
    // Logs the type name of the actual object, so an inherited call reads UpdatingLater.update.
    void OnUpdate() override { g_calls.push_back(std::string(TypeName()) + ".update"); }
};

// Its update comes from its base; its own late update is private.
class UpdatingLater final : public Updating {
    ORV_COMPONENT(UpdatingLater)

  private:
    void OnLateUpdate() override { g_calls.push_back("UpdatingLater.late"); }
};

class Stepping final : public engine::Behaviour {
    ORV_COMPONENT(Stepping)

  private:
    void OnPhysicsStep() override { g_calls.push_back("Stepping.step"); }
};

// Without ORV_COMPONENT of its own, so its base cannot tell what it overrides.
class Unannounced final : public Passive {
  protected:
    // Just this hook is overridden, yet the table expects true for all three: an extra pass leaves
    // no trace in the log, while a missing one would lose calls.
    void OnUpdate() override { g_calls.push_back("Unannounced.update"); }
};

struct HooksCase {
    std::string name;
    engine::Component& component;
    bool physicsStep;
    bool update;
    bool lateUpdate;
};

using FramePasses = testsupport::EngineTest;

TEST_F(FramePasses, TakeOnlyTheHooksATypeOverridesAndRunThemInTheOrderComponentsBecameLive) {
    SceneObject& object = Create("a");
    // Elements of a braced list are evaluated left to right, so the components are added in the
    // order listed, which the expected log relies on.
    const std::vector<HooksCase> cases = {
        {"Passive", object.AddComponent<Passive>(), false, false, false},
        {"Unannounced", object.AddComponent<Unannounced>(), true, true, true},
        {"UpdatingLater", object.AddComponent<UpdatingLater>(), false, true, true},
        {"Stepping", object.AddComponent<Stepping>(), true, false, false},
        {"Updating", object.AddComponent<Updating>(), false, true, false},
    };
    for (const HooksCase& c : cases) {
        const engine::FrameHooks hooks = c.component.OverriddenFrameHooks();
        EXPECT_EQ(hooks.physicsStep, c.physicsStep) << c.name;
        EXPECT_EQ(hooks.update, c.update) << c.name;
        EXPECT_EQ(hooks.lateUpdate, c.lateUpdate) << c.name;
    }
    Frame();
    // Drops what was logged while the components became live, such as passive.enable, and leaves
    // one plain frame to compare.
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("Stepping.step", "Unannounced.update", "UpdatingLater.update",
                                     "Updating.update", "UpdatingLater.late"));
}

}  // namespace
