#include "engine/core/StableList.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

struct Item {
    std::string name;
    std::size_t slot = 0;
};

std::vector<std::string> Names(engine::StableList<Item>& list) {
    std::vector<std::string> names;
    list.ForEach([&](Item& item) { names.push_back(item.name); });
    return names;
}

TEST(StableList, KeepsTheOrderAndEachItemsSlotThroughRemovalsAndSweeps) {
    std::vector<Item> items{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}};
    engine::StableList<Item> list;
    for (Item& item : items) {
        list.Add(item, item.slot);
    }
    // Inside a pass: a removed item not yet reached is skipped, an added one is reached.
    std::vector<std::string> visited;
    list.ForEach([&](Item& item) {
        visited.push_back(item.name);
        if (item.name == "b") {
            list.Remove(items[2].slot);
            list.Remove(items[0].slot);
            list.Add(items[0], items[0].slot);
        }
    });
    EXPECT_THAT(visited, ElementsAre("a", "b", "d", "e", "f", "a"));
    // Holes outnumbering the items close on the spot; the slots still find their items.
    list.Remove(items[3].slot);
    list.Remove(items[4].slot);
    list.Remove(items[1].slot);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_THAT(Names(list), ElementsAre("f", "a"));
    list.Remove(items[5].slot);
    list.Remove(items[5].slot);  // no longer listed: nothing happens
    EXPECT_THAT(Names(list), ElementsAre("a"));
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
