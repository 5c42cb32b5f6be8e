/*
 * Checks a typed reference to a template component: its stored form, loading, instancing and
 * release. The stored form is compared with the engine's own template reference. The other tests
 * share a fixture that registers two components and points the asset root at the fixtures. There
 * an operation from LoadAssetAsync or InstantiateAsync is waited on for its component, and the
 * same operation later goes to ReleaseInstance, which must tell a shared template from an
 * instance.
 */
#include "framework/qel/ComponentReference.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/NoReferences.h"

namespace {

using engine::FieldCodec;
using engine::Json;
using OrvFramework::Qel::ComponentReference;

// The GUID read, or the error it gives.
template <class Reference, class ReadGuid>
std::string Read(const Json& json, ReadGuid guidOf) {
    testsupport::NoReferences context;
    Reference reference;
    // Turning a field error into text lets one string comparison cover both outcomes, so the two
    // reference types must agree on the wording of errors as well as on values.
    try {
        FieldCodec<Reference>::Read(json, reference, context);
    } catch (const engine::FieldError& error) {
        return std::string("error: ") + error.what();
    }
    return guidOf(reference);
}

TEST(ComponentReferenceField, ReadsAndWritesWhatTheEngineTemplateReferenceDoes) {
    using Framework = ComponentReference<engine::Transform>;
    // A proper object, null, a bare string, a number in place of the GUID and an object without
    // the key.
    const Json cases[] = {Json{{"template", "3f2a"}}, Json(nullptr), Json("3f2a"),
                          Json{{"template", 3}}, Json::object()};
    for (const Json& json : cases) {
        SCOPED_TRACE(json.dump());
        EXPECT_EQ(
            Read<Framework>(json, [](const Framework& r) { return r.AssetGUID(); }),
            Read<engine::TemplateRef>(json, [](const engine::TemplateRef& r) { return r.Guid(); }));
    }
    testsupport::NoReferences context;
    EXPECT_EQ(FieldCodec<Framework>::Write(Framework("3f2a"), context),
              (Json{{"template", "3f2a"}}));
    // An empty reference is written as null, not as an object with an empty GUID.
    EXPECT_EQ(FieldCodec<Framework>::Write(Framework(), context), Json(nullptr));
}

// The component that the fixture template's root carries.
class Beacon : public engine::Behaviour {
    ORV_COMPONENT(Beacon)

  public:
    // Set only by OnCreate, so it tells an instance that was brought to life from the template's
    // dormant component.
    bool created = false;

  protected:
    void OnCreate() override { created = true; }
};

// A component that no fixture template carries.
class Lantern : public engine::Behaviour {
    ORV_COMPONENT(Lantern)
};

class ComponentReferences : public testsupport::EngineTest {
  protected:
    static constexpr const char* kBeaconGuid = "0c6e2f5b8a9d4e13b7f2a4c61d8e5b90";

    ComponentReferences() {
        // Registration comes before any template is loaded, so that the component types in a
        // template can be found by then.
        engine::ComponentRegistry::Register<Beacon>();
        engine::ComponentRegistry::Register<Lantern>();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/framework/qel/fixtures");
    }

    // Built before the constructor's body sets the asset root, so creating a reference must not
    // load anything.
    ComponentReference<Beacon> beacon_{kBeaconGuid};
};

TEST_F(ComponentReferences, LoadingGivesTheTemplatesOwnComponentNeverBroughtToLife) {
    auto loaded = beacon_.LoadAssetAsync();
    Beacon* component = loaded.WaitForCompletion();
    ASSERT_NE(component, nullptr);
    EXPECT_FALSE(component->created);
    EXPECT_EQ(component->Owner().GetScene(), nullptr);
    EXPECT_EQ(beacon_.LoadAssetAsync().WaitForCompletion(), component) << "loaded once, shared";

    // Only a template object that carries the component passes. A template with another component,
    // an ordinary scene object and a path given as text are all turned down.
    EXPECT_TRUE(ComponentReference<Beacon>::ValidateAsset(&component->Owner()));
    EXPECT_FALSE(ComponentReference<Lantern>::ValidateAsset(&component->Owner()));
    // A template that lacks the component is not an error and gives null, whereas the unknown GUID
    // further down throws.
    EXPECT_EQ(ComponentReference<Lantern>(kBeaconGuid).LoadAssetAsync().WaitForCompletion(),
              nullptr);
    EXPECT_FALSE(ComponentReference<Beacon>::ValidateAsset(&Create("Plain")));
    EXPECT_FALSE(ComponentReference<Beacon>::ValidateAsset(std::string("templates/Beacon")));

    engine::LogCapture log;
    auto unknown = ComponentReference<Beacon>("no-such-guid").LoadAssetAsync();
    EXPECT_THROW(unknown.WaitForCompletion(), engine::AssetError);
}

TEST_F(ComponentReferences, InstancesLiveUnderTheirParentUntilReleased) {
    engine::SceneObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    // The template's own position is kept relative to the parent: the parent gives 5 on x and the
    // template 3 on y, hence (5, 3, 0) below. The second call has no parent and takes the position
    // it is given.
    auto underParent = beacon_.InstantiateAsync(&parent.GetTransform(), false);
    auto placed = beacon_.InstantiateAsync({0, 0, 9}, engine::Quaternion{1, 0, 0, 0}, nullptr);
    Beacon* child = underParent.WaitForCompletion();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(placed.WaitForCompletion(), nullptr);
    EXPECT_TRUE(child->created);
    EXPECT_EQ(child->Owner().GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(child->Owner().GetTransform().Position(), engine::Vector3(5, 3, 0));
    EXPECT_EQ(placed.WaitForCompletion()->Owner().GetTransform().Position(),
              engine::Vector3(0, 0, 9));
    EXPECT_FALSE(ComponentReference<Beacon>::ValidateAsset(&child->Owner())) << "an instance";

    // A Ref reads as null once its object is gone, where a plain pointer would dangle. The object
    // is checked after a frame, when the release has taken effect.
    const engine::Ref<engine::SceneObject> instance(child->Owner());
    beacon_.ReleaseInstance(underParent);
    Frame();
    EXPECT_EQ(instance.Get(), nullptr);
    EXPECT_NE(placed.WaitForCompletion(), nullptr) << "only the released instance goes";
}

// What happened to an instance before its release, and whether its object is left after it.
struct ReleaseCase {
    const char* name;
    // A plain function pointer, so the case lambdas cannot capture anything.
    void (*before)(Beacon& instance);
    bool objectLeft;
};

class ReleaseAfter : public ComponentReferences,
                     public ::testing::WithParamInterface<ReleaseCase> {};

// Brings the instance into the case's state, lets a frame carry that out, then releases the same
// operation twice. The second release must be as quiet as the first, with no error logged.
TEST_P(ReleaseAfter, ReleasesOnlyAComponentThatStillExists) {
    auto operation = beacon_.InstantiateAsync(nullptr, false);
    Beacon* component = operation.WaitForCompletion();
    ASSERT_NE(component, nullptr);
    const engine::Ref<engine::SceneObject> instance(component->Owner());
    GetParam().before(*component);
    Frame();
    // Objects made now may take the freed slots; the release must touch none of them.
    engine::SceneObject& bystander = Create("Bystander");
    bystander.AddComponent<Beacon>();
    const engine::Ref<engine::SceneObject> bystanderRef(bystander);

    engine::LogCapture log;
    beacon_.ReleaseInstance(operation);
    beacon_.ReleaseInstance(operation);
    Frame();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(instance.Get() != nullptr, GetParam().objectLeft);
    EXPECT_NE(bystanderRef.Get(), nullptr);
}

// The case names become part of the test names, so they must be unique and free of spaces. In the
// last case the object stays: with its component gone, the release has nothing through which to
// reach it.
INSTANTIATE_TEST_SUITE_P(
    Instances, ReleaseAfter,
    ::testing::Values(
        ReleaseCase{"NothingHappened", [](Beacon&) {}, false},
        ReleaseCase{"ObjectDestroyed", [](Beacon& b) { engine::Destroy(&b.Owner()); }, false},
        ReleaseCase{"ComponentDestroyed", [](Beacon& b) { engine::Destroy(&b); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentReferences, ReleasingALoadedTemplateIsRefusedAndTheTemplateStays) {
    auto loaded = beacon_.LoadAssetAsync();
    Beacon* component = loaded.WaitForCompletion();
    ASSERT_NE(component, nullptr);
    const engine::Ref<Beacon> templateComponent(component);

    engine::LogCapture log;
    // The operation came from loading, so it holds the shared template. Destroying that would
    // break every later load, so the release logs one error naming InstantiateAsync and changes
    // nothing.
    beacon_.ReleaseInstance(loaded);
    Frame();
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_NE(log.Errors()[0].text.find("InstantiateAsync"), std::string::npos);
    ASSERT_NE(templateComponent.Get(), nullptr);
    EXPECT_EQ(beacon_.LoadAssetAsync().WaitForCompletion(), component);
    EXPECT_TRUE(ComponentReference<Beacon>::ValidateAsset(&component->Owner()));
}

TEST_F(ComponentReferences, ADestroyedTemplateObjectIsNeverHandedOutAgain) {
    Beacon* first = beacon_.LoadAssetAsync().WaitForCompletion();
    ASSERT_NE(first, nullptr);
    engine::SceneObject& firstRoot = first->Owner();
    const engine::Ref<engine::SceneObject> firstRef(firstRoot);
    engine::Destroy(&firstRoot);
    // Destruction is completed by a later frame, so the object can still be examined here, but it
    // must already fail validation.
    EXPECT_FALSE(ComponentReference<Beacon>::ValidateAsset(&firstRoot)) << "on its way out";

    // Loaded before the frame runs, while the first object still takes up its memory. The new
    // component therefore cannot land at the old address, which makes the comparison of pointers
    // reliable.
    Beacon* second = beacon_.LoadAssetAsync().WaitForCompletion();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frame();
    EXPECT_EQ(firstRef.Get(), nullptr);
    // The first object's removal must not take the replacement out of the shared templates.
    EXPECT_EQ(beacon_.LoadAssetAsync().WaitForCompletion(), second);
    EXPECT_TRUE(ComponentReference<Beacon>::ValidateAsset(&second->Owner()));
}

}  // namespace
