/*
 * Checks that a trash piece turns its model on the first frame while its root keeps the placed
 * rotation, and that the list of live pieces follows the order of activation. Both tests place
 * copies of one fixture template and compare what they see before and after a frame. The live list
 * belongs to the TrashObject class and not to a scene object, so the exact lists expected here
 * rely on no other piece being live when a test starts.
 */
#include "game/TrashObject.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Quaternion;
using ::testing::ElementsAre;

float AngleBetween(Quaternion a, Quaternion b) {
    return 2.0f * std::acos(std::fmin(1.0f, std::fabs(glm::dot(a, b))));
}

class TrashObjectStart : public playtest::PlayTest {};

TEST_F(TrashObjectStart, TurnsOnlyTheModelEachPieceItsOwnWay) {
    const Quaternion placed = engine::EulerToQuaternion({0.0f, 30.0f, 0.0f});
    engine::SceneObject* first = engine::Instantiate(
        *engine::AssetDatabase::FindTemplate(playtest::kPiece), {1.0f, 0.0f, 0.0f}, placed);
    engine::SceneObject* second = engine::Instantiate(
        *engine::AssetDatabase::FindTemplate(playtest::kPiece), {2.0f, 0.0f, 0.0f}, placed);
    // Read before the first frame, because the turn happens in that frame.
    const Quaternion modelBefore = first->GetComponent<TrashObject>()->viewObject()->Rotation();
    Frame();

    const Quaternion firstModel = first->GetComponent<TrashObject>()->viewObject()->Rotation();
    const Quaternion secondModel = second->GetComponent<TrashObject>()->viewObject()->Rotation();
    EXPECT_GT(AngleBetween(firstModel, modelBefore), 1e-3f);
    EXPECT_GT(AngleBetween(firstModel, secondModel), 1e-3f);
    EXPECT_LT(AngleBetween(first->GetTransform().Rotation(), placed), 1e-5f);
    ExpectNoErrors();
}

std::vector<TrashObject*> LivePieces() {
    std::vector<TrashObject*> pieces;
    TrashObject::ForEachLive([&](TrashObject& piece) { pieces.push_back(&piece); });
    return pieces;
}

TEST_F(TrashObjectStart, LivePiecesAreListedInTheOrderTheyBecameLive) {
    const auto piece = engine::AssetDatabase::FindTemplate(playtest::kPiece);
    const auto place = [piece](float x) {
        return engine::Instantiate(*piece, {x, 0.0f, 0.0f}, Quaternion(1, 0, 0, 0))
            ->GetComponent<TrashObject>();
    };
    TrashObject* a = place(1.0f);
    TrashObject* b = place(2.0f);
    TrashObject* c = place(3.0f);
    EXPECT_THAT(LivePieces(), ElementsAre(a, b, c));

    // Leaving and rejoining take effect without a frame. The piece rejoins at the end, so a, b, c
    // becomes b, c and then b, c, a.
    a->Owner().SetActive(false);
    EXPECT_THAT(LivePieces(), ElementsAre(b, c));
    a->Owner().SetActive(true);
    engine::Destroy(&b->Owner());
    EXPECT_THAT(LivePieces(), ElementsAre(b, c, a)) << "a destroyed piece counts until it goes";
    Frame();
    EXPECT_THAT(LivePieces(), ElementsAre(c, a));
    EXPECT_EQ(TrashObject::LiveCount(), 2u);
}

}  // namespace
