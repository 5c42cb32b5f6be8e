/*
 * Checks how object trees are built from templates, cloned from live objects and refused when
 * their description is broken. Linker carries references to an object, a component and a
 * transform, and kPair links a root and its child in both directions, so a clone that points back
 * into its source is caught. The broken documents go straight to BuildObjects, which must name the
 * fault and leave no object behind.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using engine::Ref;
using engine::SceneObject;

// Holds references of every kind a template can carry.
class Linker : public engine::Behaviour {
    ORV_COMPONENT(Linker)

  public:
    Ref<SceneObject> target;
    Ref<Linker> peer;
    Ref<engine::Transform> anchor;
    int count = 0;
    bool sawPeerAtCreation = false;

    // The names given here are the keys in the JSON and also appear in errors, as in Linker.peer.
    // A key that is left out keeps the default, as count does in the child of kPair. The flag
    // sawPeerAtCreation is not visited, so no file can set it.
    void Fields(engine::FieldVisitor& v) override {
        v("target", target);
        v("peer", peer);
        v("anchor", anchor);
        v("count", count);
    }

  protected:
    // Records what the hook itself sees, since a check after Instantiate could not tell whether
    // peer was set before or after it ran.
    void OnCreate() override { sawPeerAtCreation = peer.Get() != nullptr; }
};

engine::Template MakeTemplate(const char* text) {
    return engine::Template{"guid-1", "T", "test.template.json", Json::parse(text)};
}

class Instantiation : public testsupport::EngineTest {
  protected:
    // Documents name the component by its type, so it has to be registered before one is built.
    Instantiation() { engine::ComponentRegistry::Register<Linker>(); }

    // Ids 1 and 2 are objects, 10 and 20 their Linkers. The root refers to 20 before the document
    // has described it, and 20 refers back to 10, so no reading order has every target ready in
    // time.
    static constexpr const char* kPair = R"({ "objects": [
      { "id": 1, "name": "Root", "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0] },
        "components": [ { "type": "Linker", "id": 10, "peer": { "ref": 20 }, "count": 7,
                          "target": { "ref": 2 }, "anchor": { "ref": 2 } } ],
        "children": [
          { "id": 2, "name": "Child", "transform": { "position": [0, 0, 1] },
            "components": [ { "type": "Linker", "id": 20, "peer": { "ref": 10 } } ] } ] } ] })";
};

TEST_F(Instantiation, TemplateReferencesPointIntoEachClone) {
    const engine::Template source = MakeTemplate(kPair);
    SceneObject* first = engine::Instantiate(source);
    SceneObject* second = engine::Instantiate(source);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    for (SceneObject* root : {first, second}) {
        auto* linker = root->GetComponent<Linker>();
        SceneObject& child = root->GetTransform().GetChild(0)->Owner();
        EXPECT_EQ(linker->count, 7);
        EXPECT_EQ(linker->target.Get(), &child);
        EXPECT_EQ(linker->anchor.Get(), &child.GetTransform());
        EXPECT_EQ(linker->peer.Get(), child.GetComponent<Linker>());
        EXPECT_EQ(child.GetComponent<Linker>()->peer.Get(), linker);
        EXPECT_TRUE(linker->sawPeerAtCreation) << "references resolve before creation hooks";
    }
    // The two clones must not share a peer.
    EXPECT_NE(first->GetComponent<Linker>()->peer.Get(),
              second->GetComponent<Linker>()->peer.Get());
}

TEST_F(Instantiation, PlacementOfEachForm) {
    const engine::Template source = MakeTemplate(kPair);
    SceneObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    SceneObject* atTemplate = engine::Instantiate(source);
    EXPECT_NEAR(glm::distance(atTemplate->GetTransform().Position(), engine::Vector3(1, 2, 3)), 0,
                1e-5f);

    // The template's position counts as local here: (1, 2, 3) under a parent at (10, 0, 0) ends at
    // (11, 2, 3).
    SceneObject* underParent = engine::Instantiate(source, parent.GetTransform());
    EXPECT_EQ(underParent->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_NEAR(glm::distance(underParent->GetTransform().Position(), engine::Vector3(11, 2, 3)), 0,
                1e-5f);

    // With an explicit position the parent does not shift the result: it is (5, 5, 5) in the
    // world, not (15, 5, 5).
    SceneObject* atWorld = engine::Instantiate(source, {5, 5, 5}, engine::Quaternion(1, 0, 0, 0),
                                               &parent.GetTransform());
    EXPECT_NEAR(glm::distance(atWorld->GetTransform().Position(), engine::Vector3(5, 5, 5)), 0,
                1e-5f);
    // The child sits one unit ahead of its root: ahead is +X after the template's 90° yaw.
    const engine::Vector3 childOfFirst = atTemplate->GetTransform().GetChild(0)->Position();
    // The root stands at (1, 2, 3) and the turned child offset is (1, 0, 0), which gives (2, 2,
    // 3).
    EXPECT_NEAR(glm::distance(childOfFirst, engine::Vector3(2, 2, 3)), 0, 1e-5f);
}

TEST_F(Instantiation, CloneOfALiveObjectRemapsInsideAndKeepsOutside) {
    SceneObject& outside = Create("Outside");
    const engine::Template source = MakeTemplate(kPair);
    SceneObject* original = engine::Instantiate(source);
    // Points target out of the tree while peer still points within it, so one clone shows both
    // treatments.
    original->GetComponent<Linker>()->target = &outside;
    // Differs from the template's (1, 2, 3), so the clone's position proves that it copies the
    // live object and not the template.
    original->GetTransform().SetPosition({4, 0, 0});

    SceneObject* clone = engine::Instantiate(*original);
    ASSERT_NE(clone, nullptr);
    auto* linker = clone->GetComponent<Linker>();
    EXPECT_EQ(linker->target.Get(), &outside) << "a reference outside the clone is kept";
    EXPECT_EQ(linker->peer.Get(),
              clone->GetTransform().GetChild(0)->Owner().GetComponent<Linker>());
    EXPECT_NEAR(glm::distance(clone->GetTransform().Position(), engine::Vector3(4, 0, 0)), 0,
                1e-5f);

    SceneObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({0, 10, 0});
    // The original's local (4, 0, 0) is kept under the new parent at (0, 10, 0), giving (4, 10,
    // 0).
    SceneObject* localClone = engine::Instantiate(*original, parent.GetTransform());
    EXPECT_NEAR(glm::distance(localClone->GetTransform().Position(), engine::Vector3(4, 10, 0)), 0,
                1e-5f);
}

struct BrokenCase {
    const char* name;
    const char* document;
    // A part of the error message, not the whole of it.
    const char* expected;
};

// Derives from Instantiation to have Linker registered; otherwise the cases about its fields would
// stop at an unknown component type.
class BrokenFiles : public Instantiation, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFiles, LoadNothingAndNameTheFault) {
    const std::size_t before = engine::Object::LiveCount();
    const engine::BuiltObjects built =
        engine::BuildObjects(Json::parse(GetParam().document), "f.json");
    EXPECT_FALSE(built.Ok());
    EXPECT_NE(built.error.find(GetParam().expected), std::string::npos) << built.error;
    // Compared without running a frame, so whatever was built before the fault was found has to be
    // gone when BuildObjects returns.
    EXPECT_EQ(engine::Object::LiveCount(), before);
}

// The first string becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. DanglingRef and RefToOtherType differ in that id 9 belongs to nothing,
// while id 1 exists but is an object where a Linker is wanted.
INSTANTIATE_TEST_SUITE_P(
    ObjectFile, BrokenFiles,
    ::testing::Values(
        BrokenCase{"NoList", R"({})", "no \"objects\" list"},
        BrokenCase{"UnknownType", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                   "unknown component type \"Nope\""},
        BrokenCase{
            "DanglingRef",
            R"({"objects":[{"name":"A","components":[{"type":"Linker","peer":{"ref":9}}]}]})",
            "object \"A\" Linker.peer: no object or component with id 9"},
        BrokenCase{"WrongKind",
                   R"({"objects":[{"name":"A","components":[{"type":"Linker","count":"x"}]}]})",
                   "Linker.count: expected a whole number"},
        BrokenCase{
            "RefToOtherType",
            R"({"objects":[{"id":1,"name":"A"},{"name":"B","components":[{"type":"Linker","peer":{"ref":1}}]}]})",
            "not a Linker"},
        BrokenCase{"DuplicateId", R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})",
                   "id 1 is used twice"},
        BrokenCase{"UnknownLayer", R"({"objects":[{"name":"A","layer":"Nowhere"}]})",
                   "unknown layer \"Nowhere\""},
        // A nested object is named by its whole path, in errors of its header and of its fields.
        BrokenCase{"NestedHeader",
                   R"({"objects":[{"name":"A","children":[{"name":"B","active":1}]}]})",
                   "f.json: object \"A/B\": \"active\" is not true or false"},
        BrokenCase{
            "NestedField",
            R"({"objects":[{"name":"A","children":[{"name":"B","children":[{"name":"C","components":[{"type":"Linker","count":"x"}]}]}]}]})",
            "f.json: object \"A/B/C\" Linker.count: expected a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
