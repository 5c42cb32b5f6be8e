/*
 * Checks how ProjectSettings merges manager GUIDs, what a newly created instance holds, and how
 * the shared instance is loaded and kept. The merge table fills a list directly and then calls
 * AddManagers, while Create is checked for the same removal of duplicates. The Instance tests
 * write a settings file into a temporary folder, set that folder as asset root and follow one
 * resource through loading, reuse, destruction and a late appearance.
 */
#include "framework/fw/ProjectSettings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Fw::ProjectSettings;
using ::testing::ElementsAreArray;

// The GUIDs of a manager list, an empty entry as the empty text.
std::vector<std::string> GuidsOf(const ProjectSettings& settings) {
    // Flattens the entries to plain texts, so a failed comparison shows readable lists and order
    // counts as well as content.
    std::vector<std::string> guids;
    for (const auto& entry : settings.managerSettings.managers()) {
        guids.push_back(entry.AssetGUID());
    }
    return guids;
}

struct AddManagersCase {
    const char* name;
    std::vector<std::string> before;
    std::optional<std::vector<std::string>> added;  // none: a null sequence
    std::vector<std::string> after;
};

// Lets GoogleTest print a row by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const AddManagersCase& c) {
    return out << c.name;
}

class AddManagers : public testsupport::EngineTest,
                    public ::testing::WithParamInterface<AddManagersCase> {};

TEST_P(AddManagers, AppendsOnlyGuidsTheListDoesNotHoldYet) {
    const AddManagersCase& c = GetParam();
    ProjectSettings settings;
    for (const std::string& guid : c.before) {
        // Fills the list behind AddManagers' back, so the starting state does not depend on the
        // method under test.
        settings.managerSettings._managers.emplace_back(guid);
    }
    // AddManagers takes a pointer. An empty optional becomes null, which must leave the list
    // alone, and otherwise the address of the contained vector is passed.
    settings.AddManagers(c.added ? &*c.added : nullptr);
    EXPECT_THAT(GuidsOf(settings), ElementsAreArray(c.after));
}

// Each new GUID is compared with the list as it grows, not only with its starting state. For c, a,
// b, a the second a meets the one just added and is dropped, which leaves c, a, b. Case and
// trailing spaces count as differences.
INSTANTIATE_TEST_SUITE_P(
    Lists, AddManagers,
    ::testing::Values(
        AddManagersCase{"NullSequence", {"a"}, std::nullopt, {"a"}},
        AddManagersCase{"AGuidTheListHolds", {"a", "b"}, {{"b", "c"}}, {"a", "b", "c"}},
        AddManagersCase{"TheSameNewGuidTwice", {"a"}, {{"c", "c"}}, {"a", "c"}},
        AddManagersCase{"OrderOfTheSequenceKept", {}, {{"c", "a", "b", "a"}}, {"c", "a", "b"}},
        AddManagersCase{"OnlyExactTextMatches", {"abc"}, {{"ABC", "abc "}}, {"abc", "ABC", "abc "}},
        AddManagersCase{"AnEmptyEntryMatchesNoGuid", {"", "a"}, {{"b"}}, {"", "a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ProjectSettingsCreate : public testsupport::EngineTest {};

TEST_F(ProjectSettingsCreate, HasTheConstructorDefaultsAndTheManagersDeduplicated) {
    // The second "a" must vanish although the list starts out empty, so the duplicates within the
    // argument itself are dropped.
    const std::unique_ptr<ProjectSettings> settings = ProjectSettings::Create({"a", "b", "a"});
    ASSERT_NE(settings, nullptr);
    EXPECT_THAT(GuidsOf(*settings), ElementsAreArray({"a", "b"}));
    EXPECT_EQ(settings->CurrentSerializeVersion(), 2);
    EXPECT_TRUE(settings->enabledLog);
    EXPECT_EQ(settings->logIntervalSeconds, 30.0f);
    EXPECT_EQ(settings->bundleId, "");
    // Unset is distinct from the empty text that bundleId has by default.
    EXPECT_EQ(settings->applicationName, std::nullopt);
    EXPECT_EQ(settings->maxSdkRetryLimit, 5);
    EXPECT_EQ(settings->maxSdkFatalErrorLimit, 5);

    // An empty argument is valid and still gives an object, with no managers in it.
    EXPECT_TRUE(ProjectSettings::Create({})->managerSettings.managers().empty());
}

// The settings resource of a fresh assets folder, read through Instance().
class ProjectSettingsInstance : public testsupport::EngineTest {
  protected:
    // Can be called repeatedly in one test: the later call replaces the earlier file.
    void WriteBundleId(const std::string& bundleId) const {
        std::filesystem::create_directories(assets_.Path() / "resources");
        testsupport::WriteFile(assets_.Path() / "resources" / "ProjectSettings.json",
                               engine::Json{{"bundleId", bundleId}}.dump());
    }

    testsupport::TempFolder assets_;
};

TEST_F(ProjectSettingsInstance, IsLoadedOnceAndAgainAfterItWasDestroyed) {
    WriteBundleId("first");
    engine::AssetDatabase::SetRoot(assets_.Path());
    ProjectSettings* loaded = ProjectSettings::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->bundleId, "first");

    // The file changes on disk while the instance lives, and neither the pointer nor the value may
    // follow it.
    WriteBundleId("second");
    EXPECT_EQ(ProjectSettings::Instance(), loaded) << "kept while it lives";
    EXPECT_EQ(ProjectSettings::Instance()->bundleId, "first");

    // Ends the lifetime of the loaded object, so the old pointer must not be used from here on.
    engine::AssetDatabase::DestroyResourceAsset(ProjectSettings::kResourcePath);
    ProjectSettings* reloaded = ProjectSettings::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->bundleId, "second") << "read afresh from the file";
}

TEST_F(ProjectSettingsInstance, AMissingAssetIsNullAndTriedAgainAtTheNextRead) {
    engine::AssetDatabase::SetRoot(assets_.Path());
    EXPECT_EQ(ProjectSettings::Instance(), nullptr);
    // The second read shows that a failed load stays null and does not leave a half-made object
    // behind.
    EXPECT_EQ(ProjectSettings::Instance(), nullptr);

    WriteBundleId("late");
    // The root is set again once the file exists, before the next read, which must now find it.
    engine::AssetDatabase::SetRoot(assets_.Path());
    ASSERT_NE(ProjectSettings::Instance(), nullptr);
    EXPECT_EQ(ProjectSettings::Instance()->bundleId, "late");
}

}  // namespace
