/*
 * Pins the build type this game reports, and for the three build types their numbers, their names
 * and whether they count as a release; Production does not.
 */
#include "framework/qel/BuilderInfo.h"

#include <gtest/gtest.h>

namespace {

using OrvFramework::Qel::BuilderInfo;
using BuildType = BuilderInfo::BuildType;

TEST(BuilderInfoBuildType, ThisGameIsAProductionBuild) {
    EXPECT_EQ(BuilderInfo::CurrentBuildType(), BuildType::Production);
}

TEST(BuilderInfoBuildType, IsReleaseOnlyForReleaseAndNamesEachValue) {
    struct Case {
        BuildType type;
        int number;
        bool release;
        const char* name;
    };
    for (const auto& c : {Case{BuildType::Production, 0, false, "Production"},
                          Case{BuildType::Release, 1, true, "Release"},
                          Case{BuildType::Debug, 2, false, "Debug"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_EQ(BuilderInfo::IsRelease(c.type), c.release);
        EXPECT_EQ(BuilderInfo::NameOf(c.type), c.name);
    }
    // A number outside the listed values is named by its digits, so 7 becomes "7" instead of
    // failing.
    EXPECT_EQ(BuilderInfo::NameOf(static_cast<BuildType>(7)), "7");
}

}  // namespace
