/*
 * Checks a map that is stored as a list of key and value records, which is the form the engine's
 * field codecs read and write. The first group of tests drives the codec directly with hand-made
 * JSON, while the second sends a component with two such maps through scene building, saving and
 * cloning. The map holds the working data and the list only carries it: writing fills the list
 * from the map, and reading rebuilds the map from the list and then empties the list. Much of what
 * is checked is which of the two holds what after each step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectFile.h"
#include "framework/qel/SerializableDictionary.h"
#include "support/EngineTest.h"
#include "support/NoReferences.h"

namespace OrvFramework::Qel {
namespace {

using engine::Json;
using testsupport::NoReferences;

// A component of a scene file that holds dictionaries.
class DictionaryHolder final : public engine::Behaviour {
    ORV_COMPONENT(DictionaryHolder)

  public:
    // The strings given to the visitor are the keys of the stored component, so the JSON made in
    // Load and read back after saving has to spell them the same way.
    void Fields(engine::FieldVisitor& visitor) override {
        visitor("_prices", _prices);
        visitor("_spots", _spots);
    }

    SerializableDictionary<std::string, int> _prices;
    SerializableDictionary<int, engine::Vector3> _spots;
};

template <class Dictionary>
void ReadInto(Dictionary& dictionary, const Json& stored) {
    NoReferences context;
    engine::FieldCodec<Dictionary>::Read(stored, dictionary, context);
}

template <class Dictionary>
Json WriteOut(Dictionary& dictionary) {
    NoReferences context;
    return engine::FieldCodec<Dictionary>::Write(dictionary, context);
}

// Takes a vector of pairs instead of a JSON object so that order, repeated keys and null keys
// survive. One pair a, 1 becomes a _keyValues array with one record whose _key is a and whose
// _value is 1. With no pairs the array is present but empty.
Json Pairs(std::vector<std::pair<Json, Json>> records) {
    Json list = Json::array();
    for (auto& [key, value] : records) {
        list.push_back(Json{{"_key", key}, {"_value", value}});
    }
    return Json{{"_keyValues", list}};
}

class SerializableDictionaryFiles : public testsupport::EngineTest {
  protected:
    // Documents name the component by its type string, so it is registered before a test can build
    // one.
    SerializableDictionaryFiles() { engine::ComponentRegistry::Register<DictionaryHolder>(); }

    // The returned component lives in the fixture's scene. A second call adds another Shop object
    // beside the first, so a reference from an earlier call can still be compared with the new
    // one.
    DictionaryHolder& Load(const Json& prices) {
        const Json document{
            {"objects",
             Json::array({Json{{"id", 1},
                               {"name", "Shop"},
                               {"components", Json::array({Json{{"type", "DictionaryHolder"},
                                                                {"id", 2},
                                                                {"_prices", prices}}})}}})}};
        engine::BuiltObjects built = engine::BuildObjects(document, "shop.json");
        // An ASSERT would not compile here because the function returns a value. After a failed
        // build the helper goes on, and at(0) throws if no root was placed.
        EXPECT_TRUE(built.Ok()) << built.error;
        const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
        return *roots.at(0)->GetComponent<DictionaryHolder>();
    }
};

TEST(SerializableDictionaryHooks, FlattenMirrorsTheMapInItsEnumerationOrder) {
    SerializableDictionary<std::string, int> prices;
    prices["a"] = 1;
    prices["b"] = 2;
    prices.FlattenToPairs();

    // The order of an unordered_map is unspecified, so the expected list is taken from the map
    // itself and not written out as a, b.
    std::vector<std::pair<std::string, int>> expected(prices.begin(), prices.end());
    std::vector<std::pair<std::string, int>> flat;
    for (const auto& record : prices.KeyValues()) {
        flat.emplace_back(record.Key(), record.Value());
    }
    EXPECT_EQ(flat, expected);
    EXPECT_EQ(flat.size(), 2u);
}

TEST(SerializableDictionaryHooks, TheLastDuplicateWinsAndTheListIsEmptiedAfterTheRebuild) {
    SerializableDictionary<std::string, int> prices;
    // The records are applied in order: a becomes 1, b becomes 5, then a is overwritten with 2,
    // which leaves two entries from three records.
    ReadInto(prices, Pairs({{"a", 1}, {"b", 5}, {"a", 2}}));
    EXPECT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices.at("a"), 2);
    EXPECT_EQ(prices.at("b"), 5);
    EXPECT_TRUE(prices.KeyValues().empty());
}

TEST(SerializableDictionaryHooks, AnEmptyStoredListEmptiesTheMap) {
    SerializableDictionary<std::string, int> prices;
    prices["left over"] = 9;
    // The entry set beforehand shows that a read replaces the contents and does not merge into
    // them.
    ReadInto(prices, Pairs({}));
    EXPECT_TRUE(prices.empty());
}

TEST(SerializableDictionaryHooks, ANullKeyStopsTheRebuildKeepingWhatCameBefore) {
    // An optional key gives a JSON null something to be read into, so the null reaches the rebuild
    // as a key without a value.
    SerializableDictionary<std::optional<std::string>, int> byName;
    // The first record is already in the map when the second one throws, and the third is never
    // reached. The list is emptied only after a complete rebuild, so it still holds all three
    // records.
    EXPECT_THROW(ReadInto(byName, Pairs({{"a", 1}, {nullptr, 2}, {"b", 3}})), engine::FieldError);
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(byName.at(std::string("a")), 1);
    EXPECT_EQ(byName.KeyValues().size(), 3u);
}

TEST(SerializableDictionaryHooks, WritingLeavesTheSnapshotOfThatSaveInTheList) {
    SerializableDictionary<std::string, int> prices;
    prices["a"] = 1;
    const Json stored = WriteOut(prices);
    EXPECT_EQ(stored, Pairs({{"a", 1}}));
    EXPECT_EQ(prices.KeyValues().size(), 1u);

    // A change to the map does not touch the list, which keeps the one record of the last write
    // until the next one.
    prices["b"] = 2;
    EXPECT_EQ(prices.KeyValues().size(), 1u);
    // Two and not three: each write builds the list afresh instead of adding to the earlier
    // snapshot.
    EXPECT_EQ(WriteOut(prices)["_keyValues"].size(), 2u);
}

TEST_F(SerializableDictionaryFiles, ASceneFileLoadsSavesAndLoadsAgainToTheSameEntries) {
    DictionaryHolder& loaded = Load(Pairs({{"apple", 3}, {"pear", 4}, {"apple", 7}}));
    using PriceMap = std::unordered_map<std::string, int>;
    const PriceMap expected{{"apple", 7}, {"pear", 4}};
    // The cast selects the comparison of the plain map, which ignores the order of entries.
    EXPECT_EQ(static_cast<const PriceMap&>(loaded._prices), expected);
    EXPECT_TRUE(loaded._prices.KeyValues().empty());

    loaded._spots[3] = engine::Vector3(1.0f, 2.0f, 3.0f);
    const Json saved = engine::WriteObjects({&loaded.Owner()});
    const Json& entry = saved["objects"][0]["components"][0];
    ASSERT_EQ(entry["type"], "DictionaryHolder");
    EXPECT_EQ(entry["_prices"]["_keyValues"].size(), 2u);

    DictionaryHolder& reloaded = Load(entry["_prices"]);
    EXPECT_EQ(reloaded._prices, loaded._prices);
}

TEST_F(SerializableDictionaryFiles, AClonedObjectCarriesTheEntriesMadeInCode) {
    engine::SceneObject& original = Create("Original");
    auto& holder = original.AddComponent<DictionaryHolder>();
    // These entries exist only in the maps, since nothing has filled the lists yet. The clone can
    // have them only if copying starts from the maps.
    holder._prices["coin"] = 10;
    holder._spots[1] = engine::Vector3(0.5f, 0.0f, -2.0f);

    engine::SceneObject* clone = engine::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    const auto* copied = clone->GetComponent<DictionaryHolder>();
    EXPECT_EQ(copied->_prices, holder._prices);
    EXPECT_EQ(copied->_spots, holder._spots);
    EXPECT_TRUE(copied->_prices.KeyValues().empty());
}

}  // namespace
}  // namespace OrvFramework::Qel
