// The shipped content under assets/: the play scene and every template load, their references
// resolve, objects sit on the layers the game's code looks for, and every stage spawns enough
// litter to be cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/splines/SplineAnimate.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/BaseUISetting.h"
#include "game/GradeUpArea.h"
#include "game/PlayerController.h"
#include "game/SpawnIgnoreList.h"
#include "game/TrashCollecter.h"
#include "game/TrashObject.h"
#include "game/WaterCleanArea.h"
#include "services/ServiceHub.h"
#include "support/EngineTest.h"
#include "support/ShippedAssetsRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path kAssets = ORV_ASSETS_DIR;
// LoadPlayScene loads the scene by this name, while PlaySceneFile spells out the path of the
// scene's file; renaming the scene means changing both.
constexpr const char* kPlayScene = "Game";

// Owns the parsed document. Pointers and references that the helpers below hand out point into
// such a document, so the ContentFile has to outlive them.
struct ContentFile {
    fs::path path;
    Json document;
    std::string Name() const { return fs::relative(path, kAssets).string(); }
};

// Walks the whole assets tree and parses each regular file whose name ends with the suffix.
// Malformed JSON makes the parser throw, so a broken file fails the calling test instead of being
// passed over. No match gives an empty list, which a test has to rule out itself if it matters.
std::vector<ContentFile> FilesEndingWith(const std::string& suffix) {
    std::vector<ContentFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.ends_with(suffix)) {
            continue;
        }
        std::ifstream in(entry.path());
        files.push_back({entry.path(), Json::parse(in)});
    }
    // The order of directory iteration is unspecified; sorting by path gives the tests the same
    // order on every run and machine.
    std::sort(files.begin(), files.end(),
              [](const ContentFile& a, const ContentFile& b) { return a.path < b.path; });
    return files;
}

std::vector<ContentFile> Templates() {
    return FilesEndingWith(".template.json");
}

std::vector<ContentFile> ScenesAndTemplates() {
    std::vector<ContentFile> files = FilesEndingWith(".scene.json");
    // The list returned by Templates() lives until the loop ends, so its documents can be moved
    // out instead of copied. Scenes come first in the result, templates after them.
    for (ContentFile& file : Templates()) {
        files.push_back(std::move(file));
    }
    return files;
}

// Every object of a file, children included, with the chain of names that leads to it.
void ForEachObject(const Json& objects, const std::string& path,
                   const std::function<void(const Json&, const std::string&)>& visit) {
    for (const Json& object : objects) {
        // An object without a name shows up as "?". Starting from the path "a.template.json", a
        // child Core of Player is reported as "a.template.json/Player/Core".
        const std::string where = path + "/" + object.value("name", std::string("?"));
        visit(object, where);
        if (object.contains("children")) {
            ForEachObject(object["children"], where, visit);
        }
    }
}

// Every JSON value of a document, with the key it sits under (empty in lists).
void ForEachValue(const Json& value, const std::string& key,
                  const std::function<void(const Json&, const std::string&)>& visit) {
    // The value itself is visited before anything inside it, so the root arrives first, under the
    // key the caller passed.
    visit(value, key);
    if (value.is_object()) {
        for (const auto& [childKey, child] : value.items()) {
            ForEachValue(child, childKey, visit);
        }
    } else if (value.is_array()) {
        for (const Json& child : value) {
            // List entries are visited under the key of their list: in {"_stagePrefabs":
            // [{"template": "x"}]} the entry arrives with the key "_stagePrefabs". A reference in
            // a list can therefore still be told by its field name, and failure messages can show
            // that name.
            ForEachValue(child, key, visit);
        }
    }
}

// The components of an object as they stand in its file (not a copy).
const Json& ComponentsOf(const Json& object) {
    static const Json none = Json::array();
    const auto found = object.find("components");
    return found != object.end() ? *found : none;
}

// Gives the first component of that type on this one object, children not searched, or null if
// there is none. The pointer leads into the caller's document and is valid as long as that
// document lives.
const Json* FindComponent(const Json& object, const std::string& type) {
    for (const Json& component : ComponentsOf(object)) {
        if (component.value("type", std::string()) == type) {
            return &component;
        }
    }
    return nullptr;
}

// The objects and components of a file by their ids.
std::map<std::int64_t, const Json*> IdsOf(const Json& document) {
    // Objects and components share one map, because a "ref" may name either kind by its id. If an
    // id occurred twice, the later entry would replace the earlier one. The values point into the
    // document passed in, so it has to outlive the map.
    std::map<std::int64_t, const Json*> ids;
    ForEachObject(document["objects"], "", [&ids](const Json& object, const std::string&) {
        ids[object["id"].get<std::int64_t>()] = &object;
        for (const Json& component : ComponentsOf(object)) {
            ids[component["id"].get<std::int64_t>()] = &component;
        }
    });
    return ids;
}

// Accepts exactly 32 lowercase hexadecimal digits; capitals, dashes, braces and the empty string
// of a missing guid all fail.
bool IsGuid(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The real assets folder, prepared as a run prepares it (every layer's components registered,
// a data folder of its own), with the project's layers.
class ShippedContent : public testsupport::EngineTest {
  protected:
    // The run is prepared first because ApplyProjectLayers loads the "Project" resource through
    // the asset database. data_ is a member and so already constructed when this body asks for its
    // path.
    ShippedContent() {
        testsupport::PrepareShippedAssetsRun(data_.Path());
        ApplyProjectLayers();
    }
    // This body runs before data_ and the EngineTest base are destroyed, so the framework state is
    // reset while both still exist, and the next test does not inherit it.
    ~ShippedContent() override { OrvFramework::ResetFrameworkState(); }

    // A void function of its own because ASSERT_TRUE returns from the function it stands in, which
    // a constructor does not allow. After a fatal failure here GoogleTest skips the test body.
    static void ApplyProjectLayers() {
        const auto project = engine::AssetDatabase::LoadResource("Project");
        ASSERT_TRUE(project.has_value());
        std::vector<std::string> names;
        // The names are passed on in file order, one entry for each layer in the list, so the
        // position of every name is kept.
        for (const Json& name : (*project)["layers"]) {
            names.push_back(name.get<std::string>());
        }
        engine::Layers::SetNames(names);
    }

    engine::Scene& LoadPlayScene() {
        engine::Scene* scene = engine::AssetDatabase::LoadSceneNow(kPlayScene);
        EXPECT_NE(scene, nullptr);
        // The scene is made active because a test may instantiate a stage without naming a scene
        // and then look for its objects in the scene returned here.
        engine::SceneSystem::SetActiveScene(*scene);
        return *scene;
    }

    template <class T>
    static T* FindInScene(const engine::Scene& scene) {
        // Slots may be null and objects may be on their way out; both are skipped, so a hit is an
        // object that is still in play. The first match wins, and null means there is none.
        for (const auto& object : scene.Objects()) {
            if (object != nullptr && !object->IsDestroying()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    static int CountInScene(const engine::Scene& scene) {
        // Counts objects, not components: an object carrying two components of the type adds one.
        int count = 0;
        for (const auto& object : scene.Objects()) {
            if (object != nullptr && !object->IsDestroying() && object->GetComponent<T>()) {
                ++count;
            }
        }
        return count;
    }

    // Parsed on the first call and kept for the rest of the process, so references and pointers
    // into it, such as those from PlaySceneComponent and IdsOf, stay valid in every test.
    static const Json& PlaySceneFile() {
        static const Json document = [] {
            std::ifstream in(kAssets / "scenes" / "Game.scene.json");
            return Json::parse(in);
        }();
        return document;
    }

    // The play scene's component of that type (its file's first).
    static const Json& PlaySceneComponent(const std::string& type) {
        const Json* found = nullptr;
        ForEachObject(PlaySceneFile()["objects"], "", [&](const Json& object, const std::string&) {
            // The walk cannot be stopped early, so this check is what keeps the first match from
            // being replaced by a later one.
            if (found == nullptr) {
                found = FindComponent(object, type);
            }
        });
        // The reference return type rules out ASSERT macros. The failure is recorded and an empty
        // object that lives on is returned, so there is still something to refer to.
        if (found == nullptr) {
            ADD_FAILURE() << "the play scene has no " << type;
            static const Json empty = Json::object();
            return empty;
        }
        return *found;
    }

    // With a key, the reference is read from that field of each entry, as for the "prefab" of
    // every grade setting; with no key, the entry itself is the reference, as in the stage list.
    // The order of the list is kept.
    static std::vector<std::string> GuidsIn(const Json& list, const std::string& key = {}) {
        std::vector<std::string> guids;
        for (const Json& entry : list) {
            const Json& ref = key.empty() ? entry : entry[key];
            guids.push_back(ref["template"].get<std::string>());
        }
        return guids;
    }

    testsupport::TempFolder data_;
};

TEST_F(ShippedContent, EveryTemplateHasItsOwnGuidAndOneRoot) {
    std::set<std::string> seen;
    const std::vector<ContentFile> templates = Templates();
    // Without this check a wrong or empty assets folder would pass, as the loop would have nothing
    // to look at.
    ASSERT_FALSE(templates.empty());
    for (const ContentFile& file : templates) {
        SCOPED_TRACE(file.Name());
        const std::string guid = file.document.value("guid", std::string());
        EXPECT_TRUE(IsGuid(guid)) << "guid \"" << guid << "\"";
        EXPECT_TRUE(seen.insert(guid).second) << guid << " is used by another template";
        // Other code relies on the single root: the rider test, for one, takes the front root as
        // the whole rider.
        EXPECT_EQ(file.document["objects"].size(), 1u);
    }
}

TEST_F(ShippedContent, ThePlaySceneAndEveryTemplateLoadWithoutErrors) {
    // The capture starts before the first template is built, so the check at the end covers error
    // lines from building, from loading the scene and from the frames that follow.
    engine::LogCapture log;
    for (const ContentFile& file : Templates()) {
        SCOPED_TRACE(file.Name());
        const std::string guid = file.document["guid"].get<std::string>();
        const auto found = engine::AssetDatabase::FindTemplate(guid);
        ASSERT_NE(found, nullptr);
        // Every object built and every reference resolved, no hook run.
        const engine::BuiltObjects built = engine::BuildObjects(found->document, file.Name());
        EXPECT_TRUE(built.Ok()) << built.error;
    }
    LoadPlayScene();
    // Brought to life and run for a while: the player builds its character, the screen wires
    // itself up; the stage waits for a context that this test does not start.
    Frames(10);
    for (const engine::LogLine& line : log.Errors()) {
        ADD_FAILURE() << line.text << " (" << line.context << ")";
    }
}

TEST_F(ShippedContent, NoSceneOrTemplateHasAKeyThatNothingReads) {
    for (const ContentFile& file : ScenesAndTemplates()) {
        SCOPED_TRACE(file.Name());
        // With UnknownKeys::Report the keys that no field asked for come back in the result.
        // Comparing that list with an empty one, rather than testing its size, makes a failure
        // print the keys.
        const engine::BuiltObjects built =
            engine::BuildObjects(file.document, file.Name(), engine::UnknownKeys::Report);
        EXPECT_TRUE(built.Ok()) << built.error;
        EXPECT_EQ(built.unknownKeys, std::vector<std::string>{});
    }
}

TEST_F(ShippedContent, EveryReferenceToATemplateOrAssetResolves) {
    for (const ContentFile& file : ScenesAndTemplates()) {
        SCOPED_TRACE(file.Name());
        // References are recognised by shape, not by field name: any object with a "template" or
        // an "asset" key counts, at whatever depth. A field added later is covered without a
        // change here.
        ForEachValue(file.document, "", [](const Json& value, const std::string& key) {
            if (!value.is_object()) {
                return;
            }
            if (const auto guid = value.find("template"); guid != value.end()) {
                EXPECT_NE(engine::AssetDatabase::FindTemplate(guid->get<std::string>()), nullptr)
                    << key << " names an unknown template " << *guid;
            }
            if (const auto asset = value.find("asset"); asset != value.end()) {
                // Asset paths are relative to the assets folder. A path that leads to a directory
                // fails as well as one that leads nowhere.
                EXPECT_TRUE(fs::is_regular_file(kAssets / asset->get<std::string>()))
                    << key << " names a missing asset " << *asset;
            }
        });
    }
}

// Where the game's code looks for things by layer or tag, and what each piece must carry.
struct Placement {
    const char* component;
    const char* layer;    // the layer of the component's object
    const char* trigger;  // a collider of this type, a trigger, on the same object
};

TEST_F(ShippedContent, ObjectsSitOnTheLayersTheGameLooksFor) {
    // The collector and the player controller know their layers by name; the camera areas
    // react to the player's core.
    const std::vector<Placement> placements = {
        {"TrashObject", TrashCollecter::kTrashLayerName.data(), "SphereCollider"},
        {"TrashCollecter", "Collector", "SphereCollider"},
        {"TrashArea", PlayerController::kAreaLayerName.data(), "BoxCollider"},
        {"GradeUpArea", PlayerController::kAreaLayerName.data(), "BoxCollider"},
        {"WaterCleanArea", PlayerController::kAreaLayerName.data(), "BoxCollider"},
        {"CameraSwitchArea", PlayerController::kAreaLayerName.data(), "BoxCollider"},
    };
    // The empty tag belongs to the set because an object without a "tag" key is read as having an
    // empty one. A new tag used in the content has to be added here.
    const std::set<std::string> knownTags{
        "", "MainCamera", std::string(SpawnIgnoreList::IgnoreTag),
        std::string(OrvFramework::Fw::BaseUISetting::UICameraTag)};
    std::map<std::string, int> found;

    for (const ContentFile& file : ScenesAndTemplates()) {
        ForEachObject(
            file.document["objects"], file.Name(),
            [&](const Json& object, const std::string& where) {
                SCOPED_TRACE(where);
                // A missing "layer" key is taken as "Default", so an object with one of the listed
                // components and no layer fails the comparison below.
                const std::string layer = object.value("layer", std::string("Default"));
                EXPECT_GE(engine::Layers::NameToLayer(layer), 0) << "unknown layer " << layer;
                const std::string tag = object.value("tag", std::string());
                EXPECT_TRUE(knownTags.contains(tag)) << "tag \"" << tag << "\" means nothing";
                if (tag == SpawnIgnoreList::IgnoreTag) {
                    EXPECT_NE(FindComponent(object, "BoxCollider"), nullptr)
                        << "an ignore object without a box protects nothing";
                }
                for (const Placement& placement : placements) {
                    if (FindComponent(object, placement.component) == nullptr) {
                        continue;
                    }
                    // Counted before the collider is looked at, so a component with a missing
                    // trigger is reported for that and not also as absent from the content.
                    ++found[placement.component];
                    EXPECT_EQ(layer, placement.layer) << placement.component;
                    const Json* collider = FindComponent(object, placement.trigger);
                    // Inside the lambda a failed ASSERT leaves just this visit: the remaining
                    // placements of the object are skipped, and the walk goes on with the next
                    // object.
                    ASSERT_NE(collider, nullptr)
                        << placement.component << " needs a " << placement.trigger;
                    EXPECT_TRUE(collider->value("isTrigger", false)) << placement.component;
                }
            });
    }
    // The loops above check what they find and would pass if a component appeared nowhere. Here
    // each one has to occur at least once.
    for (const Placement& placement : placements) {
        EXPECT_GT(found[placement.component], 0) << "no " << placement.component << " shipped";
    }

    // The player's core is what enters the areas, and the camera areas wait for "Player".
    const Json& player = PlaySceneComponent("PlayerController");
    const auto ids = IdsOf(PlaySceneFile());
    // The controller's field holds {"ref": id}, and the map turns the id into the core's JSON
    // object. An id that the scene file does not contain makes at() throw, which fails the test.
    const Json* core = ids.at(player["_playerCore"]["ref"].get<std::int64_t>());
    EXPECT_EQ(core->value("layer", std::string()), "Player");
    const Json* coreTrigger = FindComponent(*core, "SphereCollider");
    ASSERT_NE(coreTrigger, nullptr);
    EXPECT_TRUE(coreTrigger->value("isTrigger", false));
}

TEST_F(ShippedContent, EachCharacterIsWiredToItsOwnCollector) {
    const Json& player = PlaySceneComponent("PlayerController");
    const std::vector<std::string> grades = GuidsIn(player["_gradeSettings"], "prefab");
    ASSERT_GE(grades.size(), 3u);
    // Starting at 0 also requires the first grade's limit to be positive. Limits of 100, 200, 300
    // would pass; 100, 100, 300 would fail at the second grade.
    int previousLimit = 0;
    for (const std::string& guid : grades) {
        SCOPED_TRACE(guid);
        const auto character = engine::AssetDatabase::FindTemplate(guid);
        ASSERT_NE(character, nullptr);
        const Json& document = character->document;

        const Json* collector = nullptr;
        const Json* belt = nullptr;
        const Json* container = nullptr;
        bool hasBody = false;
        // Each ternary keeps the first match of the walk, so a second collector, belt or container
        // in the same character would go unnoticed here.
        ForEachObject(document["objects"], "", [&](const Json& object, const std::string&) {
            collector = collector ? collector : FindComponent(object, "TrashCollecter");
            belt = belt ? belt : FindComponent(object, "BeltEffect");
            container = container ? container : FindComponent(object, "ContainerObject");
            hasBody = hasBody || FindComponent(object, "MeshFilter") != nullptr;
        });
        ASSERT_NE(collector, nullptr);
        ASSERT_NE(belt, nullptr);
        ASSERT_NE(container, nullptr);
        EXPECT_TRUE(hasBody);
        // The references are compared with the id of the collector found in the same template; one
        // that points to any other object of the character fails.
        EXPECT_EQ(belt->at("_TrashCollecter")["ref"], collector->at("id"));
        EXPECT_EQ(container->at("_trashCollecter")["ref"], collector->at("id"));
        EXPECT_GE(container->at("_tiers").size(), 2u);

        // Each grade carries more than the one below it.
        const int limit = collector->at("_limitValue").get<int>();
        EXPECT_GT(limit, previousLimit);
        previousLimit = limit;
    }
}

TEST_F(ShippedContent, RidersMakeOneShortPass) {
    // A set, because several files may refer to the same rider, and it should be counted and
    // checked once.
    std::set<std::string> riders;
    for (const ContentFile& file : ScenesAndTemplates()) {
        ForEachValue(file.document, "", [&riders](const Json& value, const std::string& key) {
            if (value.is_object() && value.contains("template") &&
                (key == "_splineAnimatePrefab" || key == "_throwEffectPrefab" ||
                 key == "_moneyEffectPrefab")) {
                riders.insert(value["template"].get<std::string>());
            }
        });
    }
    // Exactly three different templates are expected. If two of the fields shared a rider, the set
    // would hold two and this would fail.
    EXPECT_EQ(riders.size(), 3u) << "belt, throw and money riders";
    for (const std::string& guid : riders) {
        SCOPED_TRACE(guid);
        const auto rider = engine::AssetDatabase::FindTemplate(guid);
        ASSERT_NE(rider, nullptr);
        const engine::BuiltObjects built = engine::BuildObjects(rider->document, guid);
        ASSERT_TRUE(built.Ok()) << built.error;
        const auto* ride = built.roots.front()->GetComponent<engine::SplineAnimate>();
        ASSERT_NE(ride, nullptr) << "the rider's root carries the ride";
        // The ride must not start by itself on waking, must run once rather than loop, and must
        // last more than 0 and at most 1 second.
        EXPECT_FALSE(ride->PlayOnAwake());
        EXPECT_EQ(ride->LoopMode(), engine::SplineLoopMode::Once);
        EXPECT_GT(ride->Duration(), 0.0f);
        EXPECT_LE(ride->Duration(), 1.0f);
    }
}

// One piece of litter pays one unit of money. A stage must pay for the cleaning even after the
// player has bought every grade on the way.
struct StageCase {
    std::size_t index;
    const char* rootName;
    int litter;  // grid points minus the ignored ones
    int gradePrice;
};

TEST_F(ShippedContent, EveryStageSpawnsEnoughLitterToBeCleared) {
    const std::vector<StageCase> cases = {
        {0, "Stage_01_Beach", 82, 10},
        {1, "Stage_02_Harbour", 108, 20},
    };
    const std::vector<std::string> stages =
        GuidsIn(PlaySceneComponent("GameManager")["_stagePrefabs"]);
    // A stage added to the GameManager's list needs a row in the table too, otherwise the test
    // stops here. The size also has to match for stages[c.index] to stay in range.
    ASSERT_EQ(stages.size(), cases.size());
    // Moving through n grades takes n - 1 purchases, so three grade settings give two.
    const int gradeUps =
        static_cast<int>(PlaySceneComponent("PlayerController")["_gradeSettings"].size()) - 1;

    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.rootName);
        // Each case loads the play scene anew, so litter and areas of one stage are not found
        // while checking the next.
        engine::Scene& scene = LoadPlayScene();
        const auto stage = engine::AssetDatabase::FindTemplate(stages[c.index]);
        ASSERT_NE(stage, nullptr);
        engine::SceneObject* root = engine::Instantiate(*stage);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), c.rootName);
        // Gives the stage two frames to put out its litter before the pieces are counted.
        Frames(2);

        const int litter = CountInScene<TrashObject>(scene);
        const auto* cleaning = FindInScene<WaterCleanArea>(scene);
        const auto* upgrade = FindInScene<GradeUpArea>(scene);
        ASSERT_NE(cleaning, nullptr);
        ASSERT_NE(upgrade, nullptr);
        // Writes the count into GoogleTest's report under a name such as "Stage_01_Beach.litter",
        // so it can be read even when the test passes.
        RecordProperty(std::string(c.rootName) + ".litter", litter);
        EXPECT_EQ(litter, c.litter);
        EXPECT_EQ(upgrade->requireMoney(), c.gradePrice);
        // The litter has to cover the cleaning price, every grade purchase and 10 to spare. With
        // three grades the beach has 82 pieces and two purchases at 10, which leaves room for a
        // cleaning price of up to 82 - 20 - 10 = 52; for the harbour it is 108 - 40 - 10 = 58.
        EXPECT_GE(litter, cleaning->requireMoney + gradeUps * upgrade->requireMoney() + 10)
            << "cleaning " << cleaning->requireMoney << ", " << gradeUps << " grades at "
            << upgrade->requireMoney();
        engine::SceneSystem::UnloadScene(scene);
    }
}

}  // namespace
