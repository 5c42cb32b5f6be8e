/*
 * Checks the models that ride a belt when a collector picks up litter: where they sit, how long
 * they last and what becomes of them when the character is replaced. Most of the setup is a
 * hand-built collector with a belt as its child; moving the collector onto spawned pieces and
 * running one frame starts the rides. Riders are then found as children of the belt. The last test
 * uses a full player and an upgrade area instead.
 */
#include "game/BeltEffect.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/splines/SplineAnimate.h"
#include "engine/splines/SplineContainer.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using playtest::FramesToReach;

// The model's place under its piece in the piece template.
const Vector3 kModelUnderPiece{0.0f, 0.25f, 0.1f};

// Looks at direct children only and takes those with a SplineAnimate. The pointers are raw, so a
// test that runs frames past the end of a ride must hold the riders through Ref.
std::vector<SceneObject*> Riders(const SceneObject& belt) {
    std::vector<SceneObject*> riders;
    for (engine::Transform* child : belt.GetTransform().Children()) {
        if (child->Owner().GetComponent<engine::SplineAnimate>() != nullptr) {
            riders.push_back(&child->Owner());
        }
    }
    return riders;
}

// A collector that walks over the litter, with a belt under it that is turned a quarter round
// and scaled, so that "the belt's own X axis, unscaled" differs from the world's X and from
// the scaled axis.
class BeltTest : public playtest::PlayTest {
  protected:
    void StartBelt(float xRandomRange) {
        body_ = &Create("Collector");
        // Far from the spots where litter is spawned, so nothing is collected until PickUpAt moves
        // the body.
        body_->GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
        auto& box = body_->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2.0f, 2.0f, 2.0f});
        auto& collector = body_->AddComponent<TrashCollecter>();

        belt_ = &Create("Belt");
        // The belt moves with the body, and its place, turn and scale below are relative to it.
        belt_->GetTransform().SetParent(&body_->GetTransform(), false);
        belt_->GetTransform().SetLocalPosition({0.0f, 1.0f, -1.0f});
        belt_->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        belt_->GetTransform().SetLocalScale(Vector3(2.0f));
        auto& spline = belt_->AddComponent<engine::SplineContainer>();
        playtest::SetFields(spline, {{"knots", {{0, 0, 0}, {0, 0.5, -1}}}});
        auto& effect = belt_->AddComponent<BeltEffect>();
        // The numbers in the ref entries are looked up in the map at the end: 1 is the spline, 2
        // the collector.
        playtest::SetFields(effect,
                            {{"_SplineContainer", {{"ref", 1}}},
                             {"_splineAnimatePrefab", {{"template", playtest::kBeltRider}}},
                             {"_TrashCollecter", {{"ref", 2}}},
                             {"xRandomRange", xRandomRange}},
                            {{1, &spline}, {2, &collector}});
        Frames(2);
    }

    // One frame is enough for the pickup and for the riders to appear; the tests count this frame
    // as the first of the ride.
    void PickUpAt(Vector3 spot) {
        body_->GetTransform().SetPosition(spot);
        Frame();
    }

    SceneObject* body_ = nullptr;
    SceneObject* belt_ = nullptr;
};

class BeltSpread : public BeltTest, public ::testing::WithParamInterface<float> {};

TEST_P(BeltSpread, ModelsRideAtScaleOneShiftedOnlyAlongTheBeltsXAxis) {
    const float range = GetParam();
    StartBelt(range);
    const Vector3 spot{5.0f, 0.0f, 0.0f};
    SpawnPieces(20, spot);
    PickUpAt(spot);

    // Every piece of the step started its ride in that same frame.
    const std::vector<SceneObject*> riders = Riders(*belt_);
    ASSERT_EQ(riders.size(), 20u);
    // The belt's X direction in world space. The belt is scaled by 2, so a shift measured in its
    // scaled space could reach twice the range and fail the bound below.
    const Vector3 across = belt_->GetTransform().Right();
    float widest = 0.0f;
    for (SceneObject* rider : riders) {
        ASSERT_EQ(rider->GetTransform().ChildCount(), 1u);
        const engine::Transform& model = *rider->GetTransform().GetChild(0);
        EXPECT_EQ(model.LocalScale(), Vector3(1.0f));
        // Taking away the place the model would have without a shift leaves just the sideways
        // offset.
        const Vector3 shift =
            model.Position() - rider->GetTransform().TransformPoint(kModelUnderPiece);
        // The part of the shift along the belt's X axis; what remains after removing it must be
        // nearly zero. A shift of 0.4 purely along X gives 0.4 here and no remainder.
        const float along = glm::dot(shift, across);
        EXPECT_LT(glm::length(shift - along * across), 1e-4f);
        EXPECT_LE(std::fabs(along), range + 1e-4f);
        widest = std::fmax(widest, std::fabs(along));
    }
    if (range == 0.0f) {
        EXPECT_LT(widest, 1e-4f);
    } else {
        // Guards against a shift that is always zero or tiny. With 20 evenly spread draws, the
        // chance that all stay within half the range is 0.5 to the 20th, about one in a million.
        EXPECT_GT(widest, 0.5f * range);
    }
    ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Ranges, BeltSpread, ::testing::Values(0.0f, 1.0f));

TEST_F(BeltTest, EachRideEndsWithItsPassAndLitterWithoutAPieceRidesNothing) {
    StartBelt(1.0f);
    const Vector3 spot{5.0f, 0.0f, 0.0f};
    SpawnPieces(3, spot);
    // Litter by layer and trigger box, but without the piece that would supply a model to ride.
    SceneObject& bare = Create("Bare");
    bare.SetLayer(engine::Layers::NameToLayer("Trash"));
    bare.GetTransform().SetPosition(spot);
    bare.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    PickUpAt(spot);

    // Ref reads as null once its object is destroyed, which the checks after the pass rely on.
    std::vector<Ref<SceneObject>> riders;
    for (SceneObject* rider : Riders(*belt_)) {
        riders.emplace_back(rider);
    }
    EXPECT_EQ(riders.size(), 3u);
    int beltLines = 0;
    for (const auto& line : log_.Lines()) {
        beltLines += line.text == BeltEffect::kPickupLogText ? 1 : 0;
    }
    // Three pieces and the bare object each write the pickup line, though only three riders exist.
    EXPECT_EQ(beltLines, 4);

    // The pickup frame already advances the riders; the frame in which their 0.5 s pass ends
    // destroys them. Until then every rider still rides.
    const int passFrames = FramesToReach(0.5f, 0.02f);
    // The pickup frame is the first and the Frame after the loop is the last, so the loop runs
    // passFrames - 2 frames. For a pass of 25 frames that is 1 + 23 + 1.
    for (int frame = 1; frame < passFrames - 1; ++frame) {
        Frame();
        for (const auto& rider : riders) {
            ASSERT_NE(rider.Get(), nullptr) << "frame " << frame;
            EXPECT_TRUE(rider->GetComponent<engine::SplineAnimate>()->IsPlaying());
        }
    }
    Frame();
    for (const auto& rider : riders) {
        EXPECT_EQ(rider.Get(), nullptr);
    }
    ExpectNoErrors();
}

class BeltOnAGradeUp : public playtest::PlayerTest {};

TEST_F(BeltOnAGradeUp, RidersVanishWithTheOldCharacterQuietly) {
    StartPlayer({{"_money", 30}});
    SceneObject* upgrade = Spawn(playtest::kGradeUpArea, {-10.0f, 0.0f, 0.0f});
    Frame();
    SpawnPieces(3, playtest::kLitterSpot);
    player_.MoveTo(playtest::kLitterSpot);
    Frame();
    // Looked up before the upgrade, since entering the area replaces the character instance and
    // its belt.
    SceneObject* oldBelt =
        playtest::FindDescendant(*player_.controller->characterInstance(), "Belt");
    std::vector<Ref<SceneObject>> riders;
    for (SceneObject* rider : Riders(*oldBelt)) {
        riders.emplace_back(rider);
    }
    ASSERT_EQ(riders.size(), 3u);

    Enter(*upgrade);
    for (const auto& rider : riders) {
        EXPECT_EQ(rider.Get(), nullptr);
    }
    // Runs on past the length of a ride, so that an error from a ride whose belt has gone would
    // reach the log check.
    Frames(40);
    // Must be searched for again, because the old belt pointer belongs to the replaced character.
    SceneObject* newBelt =
        playtest::FindDescendant(*player_.controller->characterInstance(), "Belt");
    EXPECT_TRUE(Riders(*newBelt).empty());
    ExpectNoErrors();
}

}  // namespace
