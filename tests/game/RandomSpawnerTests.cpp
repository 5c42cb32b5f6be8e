/*
 * Builds spawners from JSON, runs a frame so that they place their pieces, and compares the
 * pieces' world positions with a computed grid. In a spawner's rect, x and y are the column and
 * row counts, while width and height are the extents on the ground plane. Points start at minus
 * half the extent from the spawner and advance by extent divided by count, so the far edge gets no
 * piece. Ignore boxes have to be in the scene before that frame, and results are compared in
 * walking order, so a change of order fails as well.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/EngineRegistration.h"
#include "game/RandomSpawner.h"
#include "game/StageRegistration.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Template ids, resolved under the asset root that the fixture sets. Their pieces are named Can
// and Bottle, which the picking tests rely on.
constexpr const char* kCan = "c4a17e0b93d2465f8e1a0b7c6d5e4f31";
constexpr const char* kBottle = "c4a17e0b93d2465f8e1a0b7c6d5e4f32";

// Ground-plane points as (x, z).
using Points = std::vector<std::pair<float, float>>;

// Columns outer, rows inner: the order in which the spawner walks the grid.
Points Grid(const std::vector<float>& xs, const std::vector<float>& zs) {
    // For example, xs {8, 10} and zs {-6, -4} give (8, -6), (8, -4), (10, -6), (10, -4).
    Points points;
    for (float x : xs) {
        for (float z : zs) {
            points.emplace_back(x, z);
        }
    }
    return points;
}

// Works on a copy and compares floats exactly, which suits the whole-number grid points. A point
// that is not in the list leaves it unchanged.
Points Without(Points points, std::pair<float, float> gone) {
    std::erase(points, gone);
    return points;
}

class LitterSpawning : public testsupport::EngineTest {
  protected:
    LitterSpawning() {
        // Components are built from their type names, so both registrations have to come before
        // the first AddSpawner.
        engine::RegisterEngineComponents();
        RegisterStageComponents();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/game/fixtures/stage");
    }

    // A spawner object described by its fields; `extra` adds objects to the same document
    // (ids from 10 on), for editor-set ignore boxes.
    RandomSpawner& AddSpawner(const std::string& name, Rect rect, Json fields = Json::object(),
                              Vector3 position = {0, 0, 0}, Json extra = Json::array(),
                              float yaw = 0.0f) {
        // Type and rect are written over whatever the caller passed, whereas the template list is
        // filled in only when absent, so a test can pass an empty one on purpose.
        fields["type"] = "RandomSpawner";
        fields["_rect"] = {rect.x, rect.y, rect.width, rect.height};
        if (!fields.contains("_prefabs")) {
            fields["_prefabs"] = Json::array({{{"template", kCan}}});
        }
        Json objects = Json::array(
            {{{"id", 1},
              {"name", name},
              {"transform",
               {{"position", {position.x, position.y, position.z}}, {"rotation", {0, yaw, 0}}}},
              {"components", {fields}}}});
        // Extras go into the same document so that the spawner's fields can refer to their ids,
        // and after the spawner, which has to stay the first object for the lookup below.
        for (const Json& object : extra) {
            objects.push_back(object);
        }
        engine::BuiltObjects built = engine::BuildObjects(Json{{"objects", objects}}, name);
        // An ASSERT macro cannot be used here, since it returns void and this function returns a
        // reference.
        EXPECT_TRUE(built.Ok()) << built.error;
        return *engine::PlaceBuiltObjects(std::move(built), *scene_)
                    .at(0)
                    ->GetComponent<RandomSpawner>();
    }

    // A box of the scene, tagged as an ignore box or not.
    engine::SceneObject& AddBox(const std::string& name, Vector3 position, Vector3 size,
                                bool tagged = true) {
        engine::SceneObject& object = Create(name);
        // The object's position is the middle of the box: size 1 at x = 2 spans 1.5 to 2.5.
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        if (tagged) {
            object.SetTag(std::string(SpawnIgnoreList::IgnoreTag));
        }
        return object;
    }

    // Counts each child of the spawner as a piece, in child order, which is the order of placing.
    static std::vector<engine::SceneObject*> Pieces(const RandomSpawner& spawner) {
        std::vector<engine::SceneObject*> pieces;
        for (engine::Transform* child : spawner.GetTransform().Children()) {
            pieces.push_back(&child->Owner());
        }
        return pieces;
    }
    static Points PlacedPoints(const RandomSpawner& spawner) {
        Points points;
        for (const engine::SceneObject* piece : Pieces(spawner)) {
            // World position, so the result is independent of the spawner's own place and turn.
            // Height is left out and checked separately.
            const Vector3 p = piece->GetTransform().Position();
            points.emplace_back(p.x, p.z);
        }
        return points;
    }
};

struct GridCase {
    const char* name;
    Rect rect;
    Vector3 position;
    Points expected;
};

// GoogleTest finds this through the argument's namespace and prints the case name; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

class LitterSpawningGrid : public LitterSpawning, public ::testing::WithParamInterface<GridCase> {};

TEST_P(LitterSpawningGrid, PlacesOnePieceAtEveryGridPointAtTheSpawnersHeight) {
    const GridCase& c = GetParam();
    RandomSpawner& spawner = AddSpawner("Spawner", c.rect, Json::object(), c.position);
    Frame();
    // Exact comparison, order included. It holds because no noise is set and the grid values have
    // exact float forms.
    EXPECT_EQ(PlacedPoints(spawner), c.expected);
    for (const engine::SceneObject* piece : Pieces(spawner)) {
        EXPECT_EQ(piece->GetTransform().Position().y, c.position.y);
    }
}

// FourByThree: 8 over 4 columns is a step of 2 from -4, and 6 over 3 rows a step of 2 from -3. A
// count of 2.5 over 10 gives a step of 4 from -5 and a third, started column at 3. Zero or
// negative counts give no points.
INSTANTIATE_TEST_SUITE_P(
    Grids, LitterSpawningGrid,
    ::testing::Values(
        GridCase{"FourByThree", {4, 3, 8, 6}, {0, 0, 0}, Grid({-4, -2, 0, 2}, {-3, -1, 1})},
        GridCase{"FractionalColumnCount", {2.5f, 1, 10, 2}, {0, 0, 0}, Grid({-5, -1, 3}, {-1})},
        GridCase{"AroundTheSpawnersPlace", {2, 2, 4, 4}, {10, 2, -4}, Grid({8, 10}, {-6, -4})},
        GridCase{"NoColumns", {0, 3, 8, 6}, {0, 0, 0}, {}},
        GridCase{"NegativeColumns", {-2, 3, 8, 6}, {0, 0, 0}, {}},
        GridCase{"NoRows", {4, 0, 8, 6}, {0, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LitterSpawning, PiecesSitAtTheirWorldPointsUnturnedUnderATurnedSpawner) {
    RandomSpawner& spawner =
        AddSpawner("Spawner", {2, 1, 4, 2}, Json::object(), {1, 0, 1}, {}, 90.0f);
    Frame();
    // x runs from 1 - 2 = -1 in steps of 2, and z is 1 - 1 = 0. A grid turned with the spawner
    // would instead vary in z.
    EXPECT_EQ(PlacedPoints(spawner), Grid({-1, 1}, {0})) << "the grid runs along world axes";
    for (const engine::SceneObject* piece : Pieces(spawner)) {
        const engine::Quaternion rotation = piece->GetTransform().Rotation();
        // A quaternion and its negative are the same rotation, so the absolute value of w is
        // compared; 1 means no turn.
        EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-5f) << "the template's own turn is dropped";
    }
}

TEST_F(LitterSpawning, JitterStaysWithinTheNoiseOfEachGridPoint) {
    RandomSpawner& spawner = AddSpawner("Spawner", {4, 3, 8, 6}, {{"_noise", {0.5, 0.25}}});
    Frame();
    const Points grid = Grid({-4, -2, 0, 2}, {-3, -1, 1});
    const Points placed = PlacedPoints(spawner);
    // The loop indexes both lists by the same k, so their sizes must match first.
    ASSERT_EQ(placed.size(), grid.size());
    bool anyJitter = false;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        EXPECT_LE(std::abs(placed[k].first - grid[k].first), 0.5f + 1e-6f);
        EXPECT_LE(std::abs(placed[k].second - grid[k].second), 0.25f + 1e-6f);
        // Guards against a spawner that ignores the noise: it would satisfy both limits above with
        // pieces exactly on the grid.
        anyJitter = anyJitter || placed[k] != grid[k];
    }
    EXPECT_TRUE(anyJitter);
}

TEST_F(LitterSpawning, JitterIsDrawnXFirstForEveryPointSkippedOnesIncluded) {
    const Points grid = Grid({-4, -2, 0, 2}, {-3, -1, 1});
    engine::Random::InitState(99);
    Points expected;
    for (const auto& [x, z] : grid) {
        // Two separate statements fix the order of the draws. As arguments of one call, they could
        // be evaluated in either order.
        const float jx = engine::Random::Range(-0.5f, 0.5f);
        const float jz = engine::Random::Range(-0.25f, 0.25f);
        expected.emplace_back(x + jx, z + jz);
    }
    // The second point (-4, -1) is skipped, whatever its jitter.
    AddBox("Rock", {-4, 0, -1}, {1.6f, 1, 1.2f});
    // Removed after its jitter was drawn, so later points keep their place in the random sequence.
    // Rows run inside columns, hence index 1.
    expected.erase(expected.begin() + 1);

    RandomSpawner& spawner = AddSpawner("Spawner", {4, 3, 8, 6}, {{"_noise", {0.5, 0.25}}});
    // Seeded again right before the frame, so that the spawner repeats the draws made above from
    // the same start.
    engine::Random::InitState(99);
    Frame();

    const Points placed = PlacedPoints(spawner);
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(placed[k].first, expected[k].first, 1e-5f) << "piece " << k;
        EXPECT_NEAR(placed[k].second, expected[k].second, 1e-5f) << "piece " << k;
    }
}

struct IgnoreCase {
    const char* name;
    Vector3 boxAt;
    Vector3 boxSize;
    bool tagged;
    Points expected;
};

void PrintTo(const IgnoreCase& c, std::ostream* out) {
    *out << c.name;
}

class LitterSpawningIgnoreBoxes : public LitterSpawning,
                                  public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(LitterSpawningIgnoreBoxes, SkipsThePointsInsideTaggedBoxesOnly) {
    const IgnoreCase& c = GetParam();
    AddBox("Obstacle", c.boxAt, c.boxSize, c.tagged);
    RandomSpawner& spawner = AddSpawner("Spawner", {4, 3, 8, 6});
    // Opened after the scene is built, so it counts the errors of the spawning frame.
    engine::LogCapture capture;
    Frame();
    EXPECT_EQ(PlacedPoints(spawner), c.expected);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

// The grid of rect {4, 3, 8, 6} at the origin, in walking order; the tests that compare with it
// use that rect.
const Points kFullGrid = {{-4, -3}, {-4, -1}, {-4, 1}, {-2, -3}, {-2, -1}, {-2, 1},
                          {0, -3},  {0, -1},  {0, 1},  {2, -3},  {2, -1},  {2, 1}};

// A box of size 1 at x 0.5 spans 0 to 1, so the point at x 0 lies on its face. Depth 2.5 around 0
// reaches -1.25 to 1.25 and takes in z -1 and 1 but not -3. The raised box covers several points
// seen from above, but spans y 2.5 to 3.5 while the spawner is at 0.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LitterSpawningIgnoreBoxes,
    ::testing::Values(
        IgnoreCase{"ATaggedBoxSkipsThePointInside",
                   {0, 0, 1},
                   {1, 1, 1},
                   true,
                   Without(kFullGrid, {0, 1})},
        IgnoreCase{"APointOnTheBoxFaceCountsAsInside",
                   {0.5f, 0, 1},
                   {1, 1, 1},
                   true,
                   Without(kFullGrid, {0, 1})},
        IgnoreCase{"ABoxCoveringTwoPointsSkipsBoth",
                   {-2, 0, 0},
                   {1, 1, 2.5f},
                   true,
                   Without(Without(kFullGrid, {-2, -1}), {-2, 1})},
        IgnoreCase{
            "ATaggedBoxAboveTheSpawnersHeightSkipsNothing", {0, 3, 1}, {4, 1, 4}, true, kFullGrid},
        IgnoreCase{"AnUntaggedBoxSkipsNothing", {0, 0, 1}, {1, 1, 1}, false, kFullGrid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LitterSpawning, ATaggedObjectWithoutABoxAddsNothing) {
    engine::SceneObject& marker = Create("Marker");
    marker.SetTag(std::string(SpawnIgnoreList::IgnoreTag));
    RandomSpawner& spawner = AddSpawner("Spawner", {4, 3, 8, 6});
    Frame();
    // The tag alone is not enough: an object without a collider adds no entry, not even a null
    // one, and all 4 x 3 points are filled.
    EXPECT_TRUE(spawner.IgnoreList().boxColliders.empty());
    EXPECT_EQ(PlacedPoints(spawner).size(), 12u);
}

TEST_F(LitterSpawning, TwoSpawnersKeepTheirOwnIgnoreLists) {
    AddBox("Rock", {2, 0, -1}, {1, 1, 1});
    // The first spawner also has an editor-set box around (0, 1), which is not tagged.
    const Json editorBox = {{"id", 10},
                            {"name", "Pond"},
                            {"transform", {{"position", {0, 0, 1}}}},
                            {"components", {{{"type", "BoxCollider"}, {"id", 11}}}}};
    RandomSpawner& first = AddSpawner("First", {4, 3, 8, 6},
                                      {{"_spawnIgnoreList", {{"boxColliders", {{{"ref", 11}}}}}}},
                                      {0, 0, 0}, Json::array({editorBox}));
    RandomSpawner& second = AddSpawner("Second", {4, 3, 8, 6});
    Frame();

    EXPECT_EQ(first.IgnoreList().boxColliders.size(), 2u) << "its editor box, then the tagged one";
    // The tagged rock alone. The first spawner's editor box does not leak into this list, so the
    // second still places a piece at (0, 1).
    EXPECT_EQ(second.IgnoreList().boxColliders.size(), 1u);
    EXPECT_EQ(PlacedPoints(first), Without(Without(kFullGrid, {0, 1}), {2, -1}));
    EXPECT_EQ(PlacedPoints(second), Without(kFullGrid, {2, -1}));
}

TEST_F(LitterSpawning, ASingleTemplateIsUsedForEveryPoint) {
    RandomSpawner& spawner = AddSpawner("Spawner", {3, 2, 6, 4});
    Frame();
    std::vector<std::string> names;
    for (const engine::SceneObject* piece : Pieces(spawner)) {
        names.push_back(piece->Name());
    }
    // Each also passes on an empty list, so the count of 3 x 2 pieces has to be checked as well.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_THAT(names, Each(std::string("Can")));
}

TEST_F(LitterSpawning, EveryTemplateOfTheListCanBePicked) {
    RandomSpawner& spawner =
        AddSpawner("Spawner", {10, 10, 10, 10},
                   {{"_prefabs", Json::array({{{"template", kCan}}, {{"template", kBottle}}})}});
    Frame();
    int cans = 0;
    int bottles = 0;
    for (const engine::SceneObject* piece : Pieces(spawner)) {
        cans += piece->Name() == "Can" ? 1 : 0;
        bottles += piece->Name() == "Bottle" ? 1 : 0;
    }
    // All 10 x 10 points carry one of the two names. No seed is set, so the split varies, but with
    // an even pick a template missing from 100 draws is practically impossible.
    EXPECT_EQ(cans + bottles, 100);
    EXPECT_GT(cans, 0);
    EXPECT_GT(bottles, 0);
}

TEST_F(LitterSpawning, AnEmptyTemplateListWritesOneErrorLineAndPlacesNothing) {
    // Opened before the spawner is built, so an error written while building would count too.
    engine::LogCapture capture;
    RandomSpawner& spawner = AddSpawner("Spawner", {4, 3, 8, 6}, {{"_prefabs", Json::array()}});
    // A second frame shows that the error is written once and not repeated in each frame.
    Frames(2);
    EXPECT_THAT(Pieces(spawner), IsEmpty());
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr("_prefabs"));
    EXPECT_EQ(capture.Errors()[0].context, "Spawner");
}

}  // namespace
