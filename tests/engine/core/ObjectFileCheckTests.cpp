/*
 * Checks how object files are turned into objects: unknown keys are reported with their place,
 * written trees read back cleanly, and chains nested too deep are refused. The tests parse a
 * document, pass it to BuildObjects and look at the resulting BuiltObjects. Tuned is the component
 * used for this; its fields cover a plain number, a nested struct and a list of structs, so that
 * key paths of each shape can be tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectFile.h"
#include "support/DeepJson.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;

// Used both as a single field and as a list item, which gives the reported paths "tuning.sped" and
// "steps[1].sped"; list positions count from 0.
struct Tuning {
    float speed = 1;
    void Fields(engine::FieldVisitor& v) { v("speed", speed); }
};

class Tuned : public engine::Behaviour {
    ORV_COMPONENT(Tuned)

  public:
    int count = 0;
    Tuning tuning;
    std::vector<Tuning> steps;

    void Fields(engine::FieldVisitor& v) override {
        v("count", count);
        v("tuning", tuning);
        v("steps", steps);
    }
};

class ObjectFileCheck : public testsupport::EngineTest {
  protected:
    // The documents name the component by its type text "Tuned", so it has to be registered before
    // any BuildObjects call.
    ObjectFileCheck() { engine::ComponentRegistry::Register<Tuned>(); }
};

struct KeyCase {
    const char* name;
    const char* object;  // one entry of "objects"
    // The complete messages in the order they are reported; empty when each key is known.
    std::vector<std::string> reported;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

// Has the same name as the engine's option type, which is why the tests write engine::UnknownKeys
// in full.
class UnknownKeys : public ObjectFileCheck, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(UnknownKeys, AreReportedWithTheFileTheObjectPathAndTheKeyAndTheRestLoads) {
    const Json document = Json::parse(std::string(R"({"objects": [)") + GetParam().object + "]}");
    const engine::BuiltObjects built =
        engine::BuildObjects(document, "f.json", engine::UnknownKeys::Report);
    // An unknown key is not an error: the build succeeds and the keys are listed separately.
    ASSERT_TRUE(built.Ok()) << built.error;
    EXPECT_EQ(built.unknownKeys, GetParam().reported);
    const Tuned* tuned = nullptr;
    // Each case has exactly one Tuned, but not always on the first object: in OnAChildsComponent
    // it sits on B, the child of A.
    for (const auto& object : built.objects) {
        if (auto* found = object->GetComponent<Tuned>()) {
            tuned = found;
        }
    }
    ASSERT_NE(tuned, nullptr);
    // The default is 0, so a 3 can only have come from the document.
    EXPECT_EQ(tuned->count, 3) << "the known fields beside an unknown key still load";
}

INSTANTIATE_TEST_SUITE_P(
    ObjectFile, UnknownKeys,
    ::testing::Values(
        KeyCase{"EveryKeyKnown",
                R"({"id": 1, "name": "A", "tag": "", "active": true, "layer": 0,
                    "transform": {"position": [1, 2, 3], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
                    "components": [{"type": "Tuned", "id": 2, "enabled": true, "count": 3,
                                    "tuning": {"speed": 2}, "steps": [{"speed": 1}]}],
                    "children": []})",
                {}},
        KeyCase{"OnAnObject",
                R"({"name": "A", "componentz": [], "components": [{"type": "Tuned", "count": 3}]})",
                {R"(f.json: object "A": unknown key "componentz")"}},
        KeyCase{"OnATransform",
                R"({"name": "A", "transform": {"positon": [0, 1, 0]},
                    "components": [{"type": "Tuned", "count": 3}]})",
                {R"(f.json: object "A" Transform: unknown key "positon")"}},
        KeyCase{"OnAComponent",
                R"({"name": "A", "components": [{"type": "Tuned", "count": 3, "cuont": 4}]})",
                {R"(f.json: object "A" Tuned: unknown key "cuont")"}},
        KeyCase{"OnAField",
                R"({"name": "A", "components": [{"type": "Tuned", "count": 3,
                                                 "tuning": {"sped": 2}}]})",
                {R"(f.json: object "A" Tuned: unknown key "tuning.sped")"}},
        KeyCase{"OnAListItem",
                R"({"name": "A", "components": [{"type": "Tuned", "count": 3,
                                                 "steps": [{"speed": 1}, {"sped": 2}]}]})",
                {R"(f.json: object "A" Tuned: unknown key "steps[1].sped")"}},
        KeyCase{"OnAChildsComponent",
                R"({"name": "A", "children": [{"name": "B", "components": [
                       {"type": "Tuned", "count": 3, "x": 1, "y": 2}]}]})",
                {R"(f.json: object "A/B" Tuned: unknown key "x")",
                 R"(f.json: object "A/B" Tuned: unknown key "y")"}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(ObjectFileCheck, AWrittenTreeReadsBackWithoutUnknownKeys) {
    const Json document = Json::parse(R"({"objects": [{"name": "A", "children": [{"name": "B",
        "components": [{"type": "Tuned", "count": 3, "tuning": {"speed": 2},
                        "steps": [{"speed": 1}]}]}]}]})");
    // Built without asking for a report and placed in the scene, so that the writer works on live
    // objects.
    const auto roots = engine::PlaceBuiltObjects(engine::BuildObjects(document, "f.json"), *scene_);
    const engine::BuiltObjects copy = engine::BuildObjects(engine::WriteObjects({roots.front()}),
                                                           "copy", engine::UnknownKeys::Report);
    ASSERT_TRUE(copy.Ok()) << copy.error;
    // Fails if the writer puts out a key that the reader does not know, so the two have to change
    // together.
    EXPECT_TRUE(copy.unknownKeys.empty());
}

TEST_F(ObjectFileCheck, AChainOfObjectsDeeperThanTheLimitIsRefusedWithoutRecursingIntoIt) {
    struct Case {
        int levels;
        bool built;
    };
    // The last accepted depth, the first refused one, and a chain long enough that recursing down
    // it could exhaust the stack.
    for (const Case c : {Case{128, true}, Case{129, false}, Case{20'000, false}}) {
        SCOPED_TRACE(c.levels);
        // Counted afresh for each case, since a refused build must leave no objects behind. An
        // accepted one still holds its objects at the end of the loop body, so it is not compared.
        const std::size_t before = engine::Object::LiveCount();
        const engine::BuiltObjects built =
            engine::BuildObjects(Json::parse(testsupport::ObjectChain(c.levels)), "chain.json");
        EXPECT_EQ(built.Ok(), c.built) << built.error;
        if (!c.built) {
            EXPECT_NE(built.error.find("chain.json: "), std::string::npos) << built.error;
            EXPECT_NE(built.error.find("nest deeper than 128"), std::string::npos) << built.error;
            EXPECT_EQ(engine::Object::LiveCount(), before);
        }
    }
}

}  // namespace
