/*
 * Plays riders along spline paths and checks where they are after a known number of frames. A
 * rider is instantiated from a template, given a duration, loop mode and container, and started
 * with Play; frames then move it by scaled game time. Paths are mostly 8 units long and frames 1/8
 * second, so at a duration of one second each frame covers one unit. The tests also cover pausing,
 * swapping the container in mid-ride, riding under a scaled parent and having no container.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/splines/SplineAnimate.h"
#include "engine/splines/SplineContainer.h"
#include "engine/splines/SplineRegistration.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Json;
using engine::SceneObject;
using engine::Spline;
using engine::SplineAnimate;
using engine::SplineContainer;
using engine::Vector3;
using testsupport::VectorNear;

// Positions come out of float curve and transform arithmetic, so they are compared within a
// thousandth of a unit.
constexpr float kTolerance = 1e-3f;

// Riders are made the way the game makes them: a template instantiated, given a container,
// then played.
class SplineRide : public testsupport::EngineTest {
  protected:
    // With playOnAwake off in the template, a rider stands still until a test calls Play, which
    // leaves time to set its container first. The component types are registered here, before any
    // test instantiates the template that names one.
    SplineRide()
        : rider_{"guid-rider", "Rider", "rider.template.json", Json::parse(R"({ "objects": [
              { "id": 1, "name": "Rider", "transform": { "position": [0, 0, 0] },
                "components": [ { "type": "SplineAnimate", "duration": 1.0, "loopMode": "once",
                                  "alignment": "tangent", "playOnAwake": false } ] } ] })")} {
        engine::RegisterSplineComponents();
    }

    // The points are local to the new holder object. Unless a test moves or parents the holder,
    // they are world positions as well.
    SplineContainer& Path(std::string name, std::vector<Vector3> points) {
        SceneObject& holder = Create(std::move(name));
        auto& container = holder.AddComponent<SplineContainer>();
        container.AddSpline(Spline::Through(points));
        return container;
    }

    // The settings replace those from the template and are in place before the caller starts the
    // ride. A null container is allowed and gives a rider without a path. The returned reference
    // belongs to the scene object and ends with it.
    SplineAnimate& Ride(SplineContainer* container, float duration = 1.0f,
                        engine::SplineLoopMode mode = engine::SplineLoopMode::Once,
                        engine::Transform* parent = nullptr) {
        SceneObject* object =
            parent != nullptr ? engine::Instantiate(rider_, *parent) : engine::Instantiate(rider_);
        auto* animate = object->GetComponent<SplineAnimate>();
        animate->SetDuration(duration);
        animate->SetLoopMode(mode);
        animate->SetContainer(container);
        return *animate;
    }

    engine::Template rider_;
};

struct PassCase {
    const char* name;
    float duration;
    float frameStep;
    float timeScale;
    // For a finite pass this is duration / (frameStep * timeScale), but at least 1: 1.0 / (0.125 *
    // 0.5) gives 16 frames, and 0.5 / (0.125 * 2) gives 2.
    int framesToEnd;  // -1: the pass never ends
};

TEST_F(SplineRide, APassTakesItsDurationInGameTime) {
    const std::vector<PassCase> cases = {
        {"one second at 1/8 s frames", 1.0f, 0.125f, 1.0f, 8},
        {"half speed doubles the frames", 1.0f, 0.125f, 0.5f, 16},
        {"double speed halves them", 0.5f, 0.125f, 2.0f, 2},
        {"zero duration ends at the first update", 0.0f, 0.125f, 1.0f, 1},
        {"a loop never ends", 0.25f, 0.125f, 1.0f, -1},
    };
    SplineContainer& path = Path("Path", {{0, 0, 0}, {8, 0, 0}});
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        SplineAnimate& ride =
            Ride(&path, c.duration,
                 c.framesToEnd < 0 ? engine::SplineLoopMode::Loop : engine::SplineLoopMode::Once);
        ride.Play();
        // Play itself puts the rider at the start of the path; no frame has run yet.
        EXPECT_THAT(ride.GetTransform().Position(), VectorNear({0, 0, 0}, kTolerance));
        int frames = 0;
        int ends = 0;
        // The loop runs for 40 frames even after the pass has ended, so a ride that started again
        // by itself would be counted as a second end. Comparing with the previous frame's state
        // catches the moment of the change.
        for (bool wasPlaying = true; frames < 40; ++frames) {
            Frame(c.frameStep);
            if (wasPlaying && !ride.IsPlaying()) {
                ++ends;
                EXPECT_EQ(frames + 1, c.framesToEnd);
                EXPECT_THAT(ride.GetTransform().Position(), VectorNear({8, 0, 0}, kTolerance));
            }
            wasPlaying = ride.IsPlaying();
        }
        EXPECT_EQ(ends, c.framesToEnd < 0 ? 0 : 1) << "a pass ends once, and stays ended";
        if (c.framesToEnd > 0) {
            EXPECT_THAT(ride.GetTransform().Position(), VectorNear({8, 0, 0}, kTolerance));
            EXPECT_EQ(ride.NormalizedTime(), 1.0f);
        }
        // The rider is removed so that it does not keep moving through the frames of the next
        // case.
        engine::Destroy(&ride.Owner());
    }
}

TEST_F(SplineRide, MovesEvenlyAndTurnsAlongThePath) {
    SplineContainer& path = Path("Path", {{0, 0, 0}, {8, 0, 0}});
    SplineAnimate& ride = Ride(&path);
    ride.Play();
    // Two frames make 0.25 s of a one-second pass, a quarter of the 8 units. Two more bring it to
    // the middle.
    Frames(2, 0.125f);
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({2, 0, 0}, kTolerance));
    EXPECT_THAT(ride.GetTransform().Forward(), VectorNear({1, 0, 0}, kTolerance));
    Frames(2, 0.125f);
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({4, 0, 0}, kTolerance));
}

TEST_F(SplineRide, TimeScaleZeroFreezesAndPauseHolds) {
    SplineContainer& path = Path("Path", {{0, 0, 0}, {8, 0, 0}});
    SplineAnimate& ride = Ride(&path);
    ride.Play();
    Frames(2, 0.125f);
    engine::Time::SetTimeScale(0.0f);
    // These frames would be enough to finish the pass more than twice over if they counted at full
    // speed.
    Frames(20, 0.125f);
    EXPECT_TRUE(ride.IsPlaying());
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({2, 0, 0}, kTolerance));

    engine::Time::SetTimeScale(1.0f);
    ride.Pause();
    Frames(3, 0.125f);
    EXPECT_FALSE(ride.IsPlaying());
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({2, 0, 0}, kTolerance));
    ride.Play();  // resumes where it stopped
    // A quarter of the pass was done before the freeze and the pause, so the remaining 0.75 s
    // takes exactly six frames.
    Frames(6, 0.125f);
    EXPECT_FALSE(ride.IsPlaying());
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({8, 0, 0}, kTolerance));

    ride.Play();  // a finished pass starts over
    EXPECT_TRUE(ride.IsPlaying());
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({0, 0, 0}, kTolerance));
}

TEST_F(SplineRide, FollowsTheContainerItIsGiven) {
    SplineContainer& first = Path("First", {{0, 0, 0}, {8, 0, 0}});
    SplineContainer& second = Path("Second", {{0, 0, 0}, {0, 0, 8}});
    // Raising this path tells the two apart at once, since both start at their holder's origin.
    second.GetTransform().SetPosition({0, 5, 0});

    SplineAnimate& ride = Ride(&first);
    ride.SetContainer(&second);  // before Play
    ride.Play();
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({0, 5, 0}, kTolerance));
    Frames(4, 0.125f);
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({0, 5, 4}, kTolerance));
    EXPECT_THAT(ride.GetTransform().Forward(), VectorNear({0, 0, 1}, kTolerance));

    ride.SetContainer(&first);  // while playing: same progress, other path
    // This is the fifth frame, so progress is 0.625 and the rider stands at 0.625 * 8 = 5 on the
    // first path. A swap that restarted the pass would put it at 1.
    Frame(0.125f);
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({5, 0, 0}, kTolerance));
    EXPECT_EQ(ride.Container(), &first);
}

// A canvas's rect transforms place through the ordinary Transform in canvas units: a path and a
// rider under the same canvas root meet in canvas space, whatever the root's placement and scale.
TEST_F(SplineRide, RidesInCanvasSpaceUnderACommonRoot) {
    SceneObject& canvas = Create("Canvas");
    canvas.GetTransform().SetPosition({100, 50, 0});
    canvas.GetTransform().SetLocalScale({2, 2, 2});

    SplineContainer& path = Path("MoneyPath", {{0, 0, 0}, {100, 0, 0}});
    // Parenting with false keeps the local values, so the path takes on the canvas's scale of 2
    // instead of cancelling it out.
    path.GetTransform().SetParent(&canvas.GetTransform(), false);
    path.GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject& root = Create("MoneyRoot");
    root.GetTransform().SetParent(&canvas.GetTransform(), false);
    root.GetTransform().SetLocalPosition({-20, 5, 0});

    SplineAnimate& ride = Ride(&path, 1.0f, engine::SplineLoopMode::Once, &root.GetTransform());
    ride.Play();
    // Half the pass covers 50 of the 100 units; with the path's offset of 10 that is x 60 on the
    // canvas. In world space this is 100 + 2 * 60 = 220, and relative to the rider's parent it is
    // 60 + 20 = 80 and 0 - 5 = -5.
    Frames(4, 0.125f);
    // Canvas units: the path puts it at x 60, y 0; its parent sits at -20, 5.
    EXPECT_THAT(ride.GetTransform().LocalPosition(), VectorNear({80, -5, 0}, kTolerance));
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({220, 50, 0}, kTolerance));
}

TEST_F(SplineRide, WithoutASplineTheRideStillEndsAndSaysSoOnce) {
    engine::LogCapture capture;
    SplineAnimate& ride = Ride(nullptr, 0.25f);
    ride.GetTransform().SetPosition({3, 3, 3});
    ride.Play();
    // The pass of 0.25 s is over after two frames; the others show that the error is not logged
    // again. The rider keeps the position it was given, since there is no path to place it on.
    Frames(5, 0.125f);
    EXPECT_FALSE(ride.IsPlaying());
    EXPECT_THAT(ride.GetTransform().Position(), VectorNear({3, 3, 3}, kTolerance));
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(capture.Errors()[0].context, ride.Owner().Name());
}

TEST_F(SplineRide, PlayOnAwakeStartsAtCreation) {
    SplineContainer& path = Path("Path", {{0, 0, 0}, {8, 0, 0}});
    SceneObject& object = Create("Awake");
    // The object is switched off first so that the container can be set before the component
    // wakes. Play-on-awake is not set here, so the test also relies on it being on by default for
    // a component added in code.
    object.SetActive(false);
    auto& ride = object.AddComponent<SplineAnimate>();
    ride.SetContainer(&path);
    EXPECT_FALSE(ride.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(ride.IsPlaying());
    EXPECT_THAT(object.GetTransform().Position(), VectorNear({0, 0, 0}, kTolerance));
}

}  // namespace
