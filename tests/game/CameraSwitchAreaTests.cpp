/*
 * Walks physics entrants in and out of a trigger area and checks when the camera wired to it is
 * switched on or off. The fixture loads the camera and the area from JSON into the physics scene,
 * and each test adds entrants outside, runs a frame so the area starts, then moves them and runs
 * another. The project's layer names are shared state that the fixture sets and one test replaces.
 * The outcome depends on the entrant's layer and not on how many are inside.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/runtime/EngineRegistration.h"
#include "game/CameraSwitchArea.h"
#include "game/StageRegistration.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Vector3;

// These numbers index the name list below, so entrants and project names agree on the layer.
constexpr int kPlayerLayer = 8;
constexpr int kTrashLayer = 9;
constexpr Vector3 kOutside{10, 0, 0};
constexpr Vector3 kInside{0, 0, 0};

std::vector<std::string> ProjectLayers(bool withPlayer) {
    // Eleven entries cover the indexes 0 to 10; those not set here stay empty.
    std::vector<std::string> names(11);
    // Without the name, an entrant can still sit on layer 8, but no layer is called "Player".
    names[kPlayerLayer] = withPlayer ? "Player" : "";
    names[kTrashLayer] = "Trash";
    names[10] = "Area";
    return names;
}

// An area (a 4 m trigger box at the origin) wired to a camera that is on in the editor, and
// entrants that walk in and out of it.
class CameraSwitchAreas : public physicstest::PhysicsTest {
  protected:
    // The component types and the layer names are set before the document is built, since it
    // refers to both by name.
    CameraSwitchAreas() {
        engine::RegisterEngineComponents();
        RegisterStageComponents();
        engine::Layers::SetNames(ProjectLayers(true));
        const auto document = engine::Json::parse(R"({"objects": [
          {"id": 1, "name": "AreaCamera", "components": [
             {"type": "VirtualCamera", "id": 2, "enabled": true, "priority": 20}]},
          {"id": 3, "name": "Area", "layer": "Area", "components": [
             {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]},
             {"type": "CameraSwitchArea", "_virtualCamera": {"ref": 2}}]}]})");
        engine::BuiltObjects built = engine::BuildObjects(document, "area.json");
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // build is only recorded here.
        EXPECT_TRUE(built.Ok()) << built.error;
        const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
        // Roots come in document order, so the first is the camera's object.
        camera_ = roots[0]->GetComponent<engine::VirtualCamera>();
    }

    // Starts at x = 10, well clear of the area, which spans -2 to 2 on each axis.
    engine::SceneObject& Entrant(const std::string& name, int layer) {
        engine::SceneObject& entrant = SphereAt(name, kOutside, 0.5f);
        entrant.SetLayer(layer);
        return entrant;
    }
    bool CameraOn() const { return camera_->Enabled(); }

    engine::VirtualCamera* camera_ = nullptr;
};

TEST_F(CameraSwitchAreas, StartsWithTheCameraOff) {
    // The document enables the camera, so the next check proves that the first frame turned it
    // off.
    EXPECT_TRUE(CameraOn()) << "on in the editor";
    Frame();
    EXPECT_FALSE(CameraOn());
}

TEST_F(CameraSwitchAreas, ThePlayerWalkingInTurnsItOnAndWalkingOutTurnsItOff) {
    engine::SceneObject& player = Entrant("Player", kPlayerLayer);
    // Lets the area start and turn the camera off before anyone enters; otherwise the later check
    // could pass on the camera's initial state.
    Frame();
    MoveTo(player, kInside);
    Frame();
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(engine::VirtualCamera::Highest(), camera_) << "the view switches to the area";
    Frames(3);
    EXPECT_TRUE(CameraOn()) << "staying inside changes nothing";
    MoveTo(player, kOutside);
    Frame();
    EXPECT_FALSE(CameraOn());
}

struct LayerCase {
    const char* name;
    int layer;
    bool projectNamesPlayer;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.name;
}

class CameraSwitchAreaLayers : public CameraSwitchAreas,
                               public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CameraSwitchAreaLayers, OtherEntrantsChangeNothing) {
    if (!GetParam().projectNamesPlayer) {
        // Replaces the fixture's names before the first frame, so the area starts in a project
        // that has no such layer.
        engine::Layers::SetNames(ProjectLayers(false));
    }
    engine::SceneObject& entrant = Entrant("Entrant", GetParam().layer);
    Frame();
    MoveTo(entrant, kInside);
    Frame();
    EXPECT_FALSE(CameraOn());

    // Turned on by hand, a leaving entrant of another layer does not turn it off either.
    camera_->SetEnabled(true);
    MoveTo(entrant, kOutside);
    Frame();
    EXPECT_TRUE(CameraOn());
}

INSTANTIATE_TEST_SUITE_P(
    Layers, CameraSwitchAreaLayers,
    ::testing::Values(LayerCase{"Trash", kTrashLayer, true}, LayerCase{"Default", 0, true},
                      LayerCase{"PlayerLayerNotInProject", kPlayerLayer, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraSwitchAreas, OneOfTwoPlayersLeavingTurnsItOff) {
    engine::SceneObject& first = Entrant("First", kPlayerLayer);
    engine::SceneObject& second = Entrant("Second", kPlayerLayer);
    Frame();
    MoveTo(first, kInside);
    MoveTo(second, {1, 0, 0});
    Frame();
    ASSERT_TRUE(CameraOn());
    // The second player is still inside at x = 1, yet one exit is enough to turn the camera off.
    MoveTo(first, kOutside);
    Frame();
    EXPECT_FALSE(CameraOn()) << "the area does not count who is inside";
}

TEST_F(CameraSwitchAreas, AnAreaWithoutACameraWritesOneErrorLine) {
    // Opened before the area exists, so the error is caught whether it is written at the start or
    // on entry.
    engine::LogCapture capture;
    // Spans 18 to 22 on x, apart from both the fixture's area and the entrant's starting place.
    engine::SceneObject& bare = BoxAt("BareArea", {20, 0, 0}, {4, 4, 4}, true);
    bare.AddComponent<CameraSwitchArea>();
    engine::SceneObject& player = Entrant("Player", kPlayerLayer);
    Frame();
    MoveTo(player, {20, 0, 0});
    Frame();
    // Stops the test when there is no error line, so that the index below stays valid.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(capture.Errors()[0].context, "BareArea");
}

}  // namespace
