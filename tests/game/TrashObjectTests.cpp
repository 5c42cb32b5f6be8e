#include "game/TrashObject.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Quaternion;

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
    const Quaternion modelBefore = first->GetComponent<TrashObject>()->viewObject()->Rotation();
    Frame();

    const Quaternion firstModel = first->GetComponent<TrashObject>()->viewObject()->Rotation();
    const Quaternion secondModel = second->GetComponent<TrashObject>()->viewObject()->Rotation();
    EXPECT_GT(AngleBetween(firstModel, modelBefore), 1e-3f);
    EXPECT_GT(AngleBetween(firstModel, secondModel), 1e-3f);
    EXPECT_LT(AngleBetween(first->GetTransform().Rotation(), placed), 1e-5f);
    ExpectNoErrors();
}

}  // namespace
