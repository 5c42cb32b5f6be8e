#include "services/EventParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using services::EventParameters;

std::vector<std::string> Keys(const EventParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key);
    }
    return keys;
}

TEST(EventParametersOrder, EntriesKeepTheOrderInWhichTheyWereAdded) {
    EventParameters parameters;
    parameters.Set("zeta", "1");
    parameters.Set("alpha", "2");
    parameters.Set("mu", "3");
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"zeta", "alpha", "mu"}));

    parameters.Set("zeta", "4");  // a known key keeps its place
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"zeta", "alpha", "mu"}));
    EXPECT_EQ(*parameters.Find("zeta"), "4");

    EXPECT_TRUE(parameters.Remove("alpha"));
    EXPECT_FALSE(parameters.Remove("alpha"));
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"zeta", "mu"}));
    EXPECT_EQ(parameters.Find("alpha"), nullptr);
}

TEST(EventParametersOrder, AListWithARepeatedKeyKeepsTheFirstPlaceAndTheLastValue) {
    const EventParameters parameters{{"b", "1"}, {"a", "2"}, {"b", "3"}};
    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*parameters.Find("b"), "3");
    EXPECT_NE(parameters, (EventParameters{{"a", "2"}, {"b", "3"}}));  // order matters
}

}  // namespace
