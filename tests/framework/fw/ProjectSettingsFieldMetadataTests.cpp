/*
 * Walks the fields of a ProjectSettings with a visitor that records metadata instead of reading or
 * writing values, then compares labels and flags with a table. The settings pass each field to the
 * FieldVisitor, which reports it to the sink, and the sink stores it by name for the later lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "framework/fw/ProjectSettings.h"

namespace {

using OrvFramework::Fw::ProjectSettings;

// Owns its label as a string, so the record stays valid after the visit, whatever the metadata's
// text pointed to.
struct Recorded {
    std::string label;
    bool readOnly = false;
    bool secret = false;
};

class RecordingSink final : public engine::FieldMetadataSink {
  public:
    // The values are listed in the member order of Recorded: label, read-only, secret. A repeated
    // name would replace the earlier record.
    void Field(std::string_view name, const engine::FieldMetadata& metadata) override {
        fields[std::string(name)] = {std::string(metadata.label), metadata.readOnly,
                                     metadata.secret};
    }
    std::map<std::string, Recorded> fields;
};

// The editor's labels and read-only flag ride along with the fields, next to the secret flag,
// and a visitor that only records them leaves the settings as they were.
TEST(ProjectSettingsFieldMetadata, CarriesTheEditorLabelsAndTheReadOnlyVersion) {
    ProjectSettings settings;
    // A non-default value, so the check at the end can tell an untouched field from one reset by
    // the visit.
    settings.appsFlyerSdkKey = "key";
    RecordingSink sink;
    engine::FieldVisitor visitor(sink);
    settings.Fields(visitor);

    // Only the fields listed here are compared, so a new field does not fail the test until it
    // gets a row.
    const std::map<std::string, Recorded> expected = {
        {"currentSerializeVersion", {"", true, false}},
        {"usingGameSystemLoader", {"", false, false}},
        {"appId", {"", false, true}},
        {"appsFlyerSdkKey", {"SDK Key", false, true}},
        {"appsFlyerDebug", {"Debug Mode", false, false}},
        {"maxSdkKey", {"SDK Key", false, true}},
        {"maxSdkVerboseLogging", {"Verbose Logging", false, false}},
        {"maxSdkRetryLimit", {"Retry Limit", false, false}},
        {"maxSdkFatalErrorLimit", {"Fatal Error Limit", false, false}},
        {"maxSdkBannerAdUnitIdAndroid", {"Banner AdUnitID (Android)", false, true}},
        {"maxSdkAppOpenAdUnitIdAndroid", {"AppOpen AdUnitID (Android)", false, true}},
        {"maxSdkRewardAdUnitIdIOS", {"Reward AdUnitID (iOS)", false, true}},
        {"maxSdkAppOpenAdUnitIdIOS", {"AppOpen AdUnitID (iOS)", false, true}},
        {"managerSettings", {"", false, false}},
    };
    for (const auto& [name, want] : expected) {
        SCOPED_TRACE(name);
        // Stops before at(), which would throw for a missing name.
        ASSERT_TRUE(sink.fields.contains(name));
        const Recorded& got = sink.fields.at(name);
        EXPECT_EQ(got.label, want.label);
        EXPECT_EQ(got.readOnly, want.readOnly);
        EXPECT_EQ(got.secret, want.secret);
    }
    EXPECT_EQ(settings.appsFlyerSdkKey, "key");
    EXPECT_EQ(settings.CurrentSerializeVersion(), 2);
}

}  // namespace
