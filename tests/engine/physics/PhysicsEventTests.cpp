/*
 * Checks the trigger and collision events the physics world sends: enter, stay and exit, which
 * pairs get them, and what listeners may do while a step runs. The usual pattern is to place
 * objects, subscribe with Listen, run a step while they are apart, move one, and compare the log
 * with the full list of expected lines, so that missing and extra events both show. Rest matters
 * throughout: two resting colliders without a rigidbody or character controller start no pair,
 * even when they overlap. Destroyed objects disappear at the end of the frame, while deactivating
 * an object or disabling its collider acts at once.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::SceneObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using TriggerSequence = physicstest::PhysicsTest;

TEST_F(TriggerSequence, EnterOnTheFirstStepStayAfterExitWhenApart) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    Listen(area);
    Listen(player);

    struct Step {
        Vector3 player;
        std::vector<std::string> expected;
    };
    // The box reaches 1 from its centre and the sphere 0.5, so -1.5 is an exact touch and counts,
    // 1.51 leaves a gap of 0.01, and at (1.4, 0.4) the sphere's centre is 0.4 from the face, so it
    // enters again.
    const std::vector<Step> steps = {
        {{-5, 0, 0}, {}},
        {{-1.5f, 0, 0}, {"area TriggerEnter player", "player TriggerEnter area"}},  // touching
        {{-1.2f, 0, 0}, {"area TriggerStay player", "player TriggerStay area"}},
        {{0, 0, 0}, {"area TriggerStay player", "player TriggerStay area"}},
        {{1.51f, 0, 0}, {"area TriggerExit player", "player TriggerExit area"}},
        {{5, 0, 0}, {}},
        {{1.4f, 0.4f, 0}, {"area TriggerEnter player", "player TriggerEnter area"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        MoveTo(player, steps[i].player);
        EXPECT_EQ(StepAndTakeLog(), steps[i].expected) << "step " << i;
    }
}

TEST_F(TriggerSequence, AColliderRestingInsideStaysEveryStepUntilItMovesOut) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    Listen(area);
    Frame();
    MoveTo(player, {0, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerEnter player"));
    // Three times the sleep count, so the loop goes on well after both colliders have fallen
    // asleep.
    for (int i = 0; i < 3 * engine::PhysicsWorld::kSleepSteps; ++i) {
        EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerStay player")) << i;
    }
    // Both are at rest now: the stays come from the pair kept, not from a new test.
    EXPECT_EQ(engine::PhysicsWorld::AwakeCount(), 0u);
    // Two physics steps in one frame give two stays.
    EXPECT_THAT(StepAndTakeLog(0.04f),
                ElementsAre("area TriggerStay player", "area TriggerStay player"));
    MoveTo(player, {0, 5, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerExit player"));
}

TEST_F(TriggerSequence, ATriggerMovedOntoRestingPiecesAndAwayAgain) {
    SceneObject& zone = SphereAt("zone", {10, 0, 0}, 1, true);
    SphereAt("piece", {0, 0, 0}, 0.25f);
    Listen(zone);
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // The radii add up to 1.25: a centre distance of 1.2 overlaps and 1.3 does not. The piece
    // never moves, so the zone's own moves have to find it and lose it.
    MoveTo(zone, {1.2f, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("zone TriggerEnter piece"));
    MoveTo(zone, {1.3f, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("zone TriggerExit piece"));
}

TEST_F(TriggerSequence, ShapeValuesSetAtRunTimeCountAsMoves) {
    SceneObject& player = Create("player");
    auto& controller = player.AddComponent<engine::CharacterController>();
    SceneObject& area = BoxAt("area", {3, 0, 0}, {1, 1, 1}, true);
    Listen(area);
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // The near face of the area is at x = 2.5. Radius 4 reaches past it and radius 0.5 falls
    // short, with no transform touched.
    controller.SetRadius(4);
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerEnter player"));
    controller.SetRadius(0.5f);
    controller.SetCenter({0, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerExit player"));

    // A resting area that grows reaches a resting piece.
    SphereAt("piece", {3, 0, 3}, 0.25f);
    Frames(engine::PhysicsWorld::kSleepSteps + 1);
    log_.clear();
    // A depth of 6 gives a half size of 3, so the face moves from z = 0.5 to z = 3, the middle of
    // the piece.
    area.GetComponent<engine::BoxCollider>()->SetSize({1, 1, 6});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerEnter piece"));
}

TEST_F(TriggerSequence, ARestingPieceCarriedByAnAncestorWakesAndMeetsARestingArea) {
    // Cart, tray, piece: after this setup the piece's own transform is not written again, so its
    // moves have to be noticed through its ancestors.
    SceneObject& cart = Create("cart");
    SceneObject& tray = Create("tray");
    tray.GetTransform().SetParent(&cart.GetTransform(), false);
    SceneObject& piece = SphereAt("piece", {0, 0, 0}, 0.25f);
    piece.GetTransform().SetParent(&tray.GetTransform(), false);
    SceneObject& area = BoxAt("area", {5, 0, 0}, {1, 1, 1}, true);
    Listen(area);
    Frames(engine::PhysicsWorld::kSleepSteps + 1);
    ASSERT_EQ(engine::PhysicsWorld::AwakeCount(), 0u);

    cart.GetTransform().SetPosition({0, 0, 0});  // the same place: nothing moved
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // Writing an equal position must not wake anything; what counts is whether the place changed.
    EXPECT_EQ(engine::PhysicsWorld::AwakeCount(), 0u);
    cart.GetTransform().SetPosition({5, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerEnter piece"));
    EXPECT_TRUE(engine::PhysicsWorld::IsAwake(*piece.GetComponent<Collider>()));
    tray.GetTransform().SetLocalPosition({0, 3, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerExit piece"));
}

TEST_F(TriggerSequence, TwoPiecesEnteredInOneStepGiveTwoEnters) {
    SceneObject& collector = SphereAt("collector", {-10, 0, 0}, 1, true);
    SceneObject& first = BoxAt("first", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    SceneObject& second = BoxAt("second", {0.4f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Listen(collector);
    Listen(first);
    Listen(second);
    // The two pieces touch each other but both rest: they never report each other.
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());

    // Picking a piece up destroys it inside the callback; it sends no exit afterwards.
    std::vector<engine::Ref<SceneObject>> picked;
    engine::OnTriggerEnterAsObservable(collector).Subscribe([&picked](Collider* other) {
        // A Ref is kept rather than a pointer because the object is freed before the test looks at
        // it again; the Ref then gives null.
        picked.emplace_back(&other->Owner());
        // Destroy waits for the end of the frame, so the picked piece still gets its own enter
        // event in this step.
        engine::Destroy(&other->Owner());
    });
    MoveTo(collector, {0.2f, 0, 0});
    EXPECT_THAT(StepAndTakeLog(),
                ElementsAre("collector TriggerEnter first", "first TriggerEnter collector",
                            "collector TriggerEnter second", "second TriggerEnter collector"));
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].Get(), nullptr);  // gone at the end of that frame
    EXPECT_EQ(picked[1].Get(), nullptr);
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // Leaving the place where the pieces were must not bring up exits for pairs whose partner is
    // gone.
    MoveTo(collector, {-10, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
}

TEST_F(TriggerSequence, CollisionPairsEnterStayAndExitLikeTriggerPairs) {
    SceneObject& wall = BoxAt("wall", {0, 0, 0}, {1, 4, 4});
    SceneObject& ball = SphereAt("ball", {-3, 0, 0}, 0.5f);
    Listen(wall);
    Frame();
    // The wall's face is at x = -0.5, so the ball's centre is 0.4 away, less than its radius.
    MoveTo(ball, {-0.9f, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("wall CollisionEnter ball"));
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("wall CollisionStay ball"));
    // Turning one into a trigger makes it a trigger pair: a new enter, and the old pair ends.
    wall.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // A trigger pair and a collision pair of the same two colliders are told apart, so one step
    // reports both changes, the enter before the exit.
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("wall TriggerEnter ball", "wall CollisionExit ball"));
    wall.GetComponent<engine::BoxCollider>()->SetIsTrigger(false);
    // The flag and the position change before the same step: the trigger pair ends, and no
    // collision pair begins because the shapes are already apart.
    MoveTo(ball, {-3, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("wall TriggerExit ball"));
}

// --- leaving the world -------------------------------------------------------------------

enum class Leave { Destroy, Deactivate, DisableCollider };

struct LeaveCase {
    std::string name;
    bool areaLeaves;  // otherwise the player leaves
    Leave how;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

// PhysicsTest is a fixture already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class LeavingTheWorld : public physicstest::PhysicsTest,
                        public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, SendsNoExitToEitherSide) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    Listen(area);
    Listen(player);
    Frame();
    MoveTo(player, {0, 0, 0});
    EXPECT_THAT(StepAndTakeLog(),
                ElementsAre("area TriggerEnter player", "player TriggerEnter area"));

    SceneObject& leaving = GetParam().areaLeaves ? area : player;
    // Taken before anything is destroyed, so the test can ask later whether the object still
    // exists without using a dangling reference.
    const engine::Ref<SceneObject> leavingRef(&leaving);
    const engine::Ref<SceneObject> playerRef(&player);
    switch (GetParam().how) {
        case Leave::Destroy:
            engine::Destroy(&leaving);
            // Destruction waits for the end of the frame, so this frame still reports.
            EXPECT_THAT(StepAndTakeLog(),
                        ElementsAre("area TriggerStay player", "player TriggerStay area"));
            EXPECT_EQ(leavingRef.Get(), nullptr);
            break;
        case Leave::Deactivate:
            leaving.SetActive(false);
            break;
        case Leave::DisableCollider:
            leaving.GetComponent<engine::Collider>()->SetEnabled(false);
            break;
    }
    // The player may be the one destroyed, so it is reached through its Ref. Had both sides stayed
    // in the world, this move would give an ordinary exit.
    if (SceneObject* stillHere = playerRef.Get()) {
        MoveTo(*stillHere, {5, 0, 0});  // moving apart afterwards gives nothing either
    }
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // A destroyed object cannot return, and the references to it are no longer valid.
    if (GetParam().how == Leave::Destroy) {
        return;
    }

    // The player goes back inside while one side is still out of the world. The loop then runs
    // kSleepSteps + 1 steps, so the side that stayed is at rest when the other returns.
    MoveTo(player, {0, 0, 0});
    for (int i = 0; i <= engine::PhysicsWorld::kSleepSteps; ++i) {
        EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    }
    if (GetParam().how == Leave::Deactivate) {
        leaving.SetActive(true);
    } else {
        leaving.GetComponent<engine::Collider>()->SetEnabled(true);
    }
    // Back inside, but both at rest since it came back: nothing is tested until one moves.
    EXPECT_THAT(StepAndTakeLog(), IsEmpty());
    // A shift of 0.1 keeps the player inside but counts as a move, which gets the pair tested.
    MoveTo(player, {0.1f, 0, 0});
    // A returning collider is a new one: a fresh enter (and now the younger of the pair, so
    // the order of the two sides depends on who came back).
    EXPECT_THAT(StepAndTakeLog(),
                UnorderedElementsAre("area TriggerEnter player", "player TriggerEnter area"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeavingTheWorld,
    ::testing::Values(LeaveCase{"PlayerDestroyed", false, Leave::Destroy},
                      LeaveCase{"PlayerDeactivated", false, Leave::Deactivate},
                      LeaveCase{"PlayerColliderDisabled", false, Leave::DisableCollider},
                      LeaveCase{"AreaDestroyed", true, Leave::Destroy},
                      LeaveCase{"AreaDeactivated", true, Leave::Deactivate},
                      LeaveCase{"AreaColliderDisabled", true, Leave::DisableCollider}),
    [](const auto& info) { return info.param.name; });

// --- which pairs are tested ----------------------------------------------------------------

using PairRules = physicstest::PhysicsTest;

// Both shapes overlap from the moment they are created and nothing moves, so whether an enter
// comes depends on what setUp adds to a.
TEST_F(PairRules, RestingCollidersMeetOnlyWhenOneIsAMover) {
    struct Case {
        std::string name;
        std::function<void(SceneObject&)> setUp;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"BothResting", [](SceneObject&) {}, {}},
        {"Rigidbody",
         [](SceneObject& a) { a.AddComponent<engine::Rigidbody>(); },
         {"b TriggerEnter a"}},
        {"KinematicRigidbodyOnTheParent",
         [](SceneObject& a) {
             // The collider has no rigidbody of its own; the one on its parent makes it a mover,
             // even though it is kinematic.
             auto& parent = a.GetScene()->CreateObject("parent");
             parent.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
             a.GetTransform().SetParent(&parent.GetTransform());
         },
         {"b TriggerEnter a"}},
        {"CharacterController",
         [](SceneObject& a) {
             // With the sphere off, the controller is the one enabled collider left on a, so the
             // enter must come from it.
             a.GetComponent<engine::SphereCollider>()->SetEnabled(false);
             a.AddComponent<engine::CharacterController>();
         },
         {"b TriggerEnter a"}},
    };
    for (const Case& c : cases) {
        SceneObject& a = SphereAt("a", {0, 0, 0}, 0.5f);
        c.setUp(a);
        SceneObject& b = BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
        Listen(b);
        EXPECT_EQ(StepAndTakeLog(), c.expected) << c.name;
        // A pair that entered goes on with one stay, so the number of lines is the same as before:
        // 0 or 1.
        EXPECT_EQ(StepAndTakeLog().size(), c.expected.size()) << c.name << ": then stays";
        // Destroys from the root, because one case puts a under a parent that would otherwise stay
        // for the next case; without a parent, a is its own root.
        engine::Destroy(&a.GetTransform().Root().Owner());
        engine::Destroy(&b);
        Frame();
        log_.clear();
    }
}

TEST_F(PairRules, CollidersOfOneBodyIgnoreEachOther) {
    SceneObject& body = Create("body");
    body.AddComponent<engine::Rigidbody>();
    SceneObject& core = SphereAt("core", {0, 0, 0}, 1, true);
    SceneObject& hull = BoxAt("hull", {0, 0, 0}, {2, 2, 2});
    core.GetTransform().SetParent(&body.GetTransform());
    hull.GetTransform().SetParent(&body.GetTransform());
    body.AddComponent<engine::SphereCollider>();  // on the body's own object too
    // The rock's near side is at z = 0.9: within the core's radius of 1 and the hull's half size
    // of 1, but beyond the 0.5 of the body's own sphere. The body's three colliders overlap one
    // another and still produce no line.
    SphereAt("rock", {0, 0, 1.2f}, 0.3f);
    Listen(core);
    Listen(hull);
    EXPECT_THAT(StepAndTakeLog(),
                ElementsAre("core TriggerEnter rock", "hull CollisionEnter rock"));
}

// --- listeners that change the world -------------------------------------------------------

using ListenersInsideTheStep = physicstest::PhysicsTest;

TEST_F(ListenersInsideTheStep, MayDisposeThemselves) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    int first = 0;
    int second = 0;
    // Declared first so that the lambda can capture it; it is assigned before an enter fires,
    // since the events come with the frames below.
    engine::Subscription self;
    self = engine::OnTriggerEnterAsObservable(area).Subscribe([&](Collider*) {
        ++first;
        self.Dispose();
    });
    engine::OnTriggerEnterAsObservable(area).Subscribe([&](Collider*) { ++second; });
    Frame();
    // In, out and in again: two enters, of which the disposed listener hears one. Disposing in the
    // middle of delivery must not make the second listener miss its turn.
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(-5, 0, 0), Vector3(0, 0, 0)}) {
        MoveTo(player, at);
        Frame();
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(ListenersInsideTheStep, ADeactivatedPartnerHearsNothingMore) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    SceneObject& other = SphereAt("other", {-5, 0, 0.1f}, 0.5f);
    // Subscribed before Listen, so it runs ahead of the logging listener on the same area.
    engine::OnTriggerEnterAsObservable(area).Subscribe([](Collider* entering) {
        if (entering->Owner().Name() == "player") {
            entering->Owner().SetActive(false);
        }
    });
    Listen(area);
    Listen(player);
    Listen(other);
    Frame();
    MoveTo(player, {0, 0, 0});
    MoveTo(other, {0, 0, 0.1f});
    // The player is switched off by the area's first listener: the area's later listener and
    // the player itself hear nothing of that pair; the other pair goes on.
    EXPECT_THAT(StepAndTakeLog(),
                ElementsAre("area TriggerEnter other", "other TriggerEnter area"));
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerStay other", "other TriggerStay area"));
}

TEST_F(ListenersInsideTheStep, MayUnloadThePartnersSceneAtOnce) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    engine::Scene& elsewhere = engine::SceneSystem::CreateScene("Elsewhere");
    SceneObject& visitor = elsewhere.CreateObject("visitor");
    visitor.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    visitor.GetTransform().SetPosition({-5, 0, 0});
    int later = 0;
    engine::OnTriggerEnterAsObservable(area).Subscribe(
        [&elsewhere](Collider*) { engine::SceneSystem::UnloadScene(elsewhere); });
    // Neither of these two may run: the area's second listener would be handed a freed collider,
    // and the visitor's own stream went with its scene.
    engine::OnTriggerEnterAsObservable(area).Subscribe([&later](Collider*) { ++later; });
    engine::OnTriggerEnterAsObservable(visitor).Subscribe([&later](Collider*) { ++later; });
    Frame();
    visitor.GetTransform().SetPosition({0, 0, 0});
    // Once this frame has run, visitor is a dangling reference and must not be used.
    Frame();
    // The visitor was freed inside the step: no one may see it any more.
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(engine::SceneSystem::IsLoaded("Elsewhere"));
    Frame();
    EXPECT_EQ(engine::PhysicsWorld::ColliderCount(), 1u);
}

TEST_F(ListenersInsideTheStep, AThrowingListenerIsLoggedAndTheStepGoesOn) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    engine::OnTriggerEnterAsObservable(area).Subscribe(
        [](Collider*) { throw std::runtime_error("no camera"); });
    Listen(player);
    Frame();
    engine::LogCapture capture;
    MoveTo(player, {0, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("player TriggerEnter area"));
    ASSERT_EQ(capture.ErrorCount(), 1);
    // The log entry joins the event name and the exception's message, with the name of the
    // listening object as context.
    EXPECT_EQ(capture.Errors()[0].text, "TriggerEnter: no camera");
    EXPECT_EQ(capture.Errors()[0].context, "area");
    // The pair was kept despite the throw, so a stay follows and not a second enter.
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("player TriggerStay area"));
}

TEST_F(ListenersInsideTheStep, MayAddCollidersThatJoinTheNextStep) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& player = SphereAt("player", {-5, 0, 0}, 0.5f);
    Listen(area);
    engine::OnTriggerEnterAsObservable(player).Subscribe([this](Collider*) {
        for (int i = 0; i < 50; ++i) {  // enough to move the world's records around
            // Placed from x = 40 on, far from the area, so they add to the collider count and not
            // to the log.
            SphereAt("spawned" + std::to_string(i), {40.0f + i, 0, 0}, 0.5f);
        }
    });
    Frame();
    MoveTo(player, {0, 0, 0});
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerEnter player"));
    EXPECT_THAT(StepAndTakeLog(), ElementsAre("area TriggerStay player"));
    EXPECT_EQ(engine::PhysicsWorld::ColliderCount(), 52u);
}

// --- stream lifetime -----------------------------------------------------------------------

using PhysicsStreamLifetime = physicstest::PhysicsTest;

TEST_F(PhysicsStreamLifetime, StreamsEndWithTheirObjectAndSubscriptionsWithTheirOwner) {
    SceneObject& area = BoxAt("area", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& listener = Create("listener");
    auto& owner = listener.AddComponent<engine::SphereCollider>();  // any component will do
    // AddTo ties this subscription to the owner component; the plain one below depends on the
    // area's stream alone.
    const engine::Subscription owned =
        engine::OnTriggerEnterAsObservable(area).Subscribe([](Collider*) {}).AddTo(owner);
    const engine::Subscription plain =
        engine::OnTriggerStayAsObservable(area).Subscribe([](Collider*) {});

    engine::Destroy(&listener);
    Frame();
    // The area still exists here, so it is the owner's end that disposed the first subscription.
    EXPECT_TRUE(owned.IsDisposed());
    EXPECT_FALSE(plain.IsDisposed());
    engine::Destroy(&area);
    Frame();
    Frame();
    EXPECT_TRUE(plain.IsDisposed());
}

}  // namespace
