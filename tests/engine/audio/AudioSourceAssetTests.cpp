/*
 * Mixers and clips are loaded here as assets, and mixer descriptions are parsed from JSON. The
 * fixture-based tests go through the asset loader with files on disk, where a failure gives null
 * and a log line. The description tests call the parser directly with inline JSON, where a failure
 * gives null and a reason in the error string but logs nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioLevels.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioMixer;
using engine::Json;

class AudioAssetFiles : public testsupport::EngineTest {
  protected:
    AudioAssetFiles() {
        // Points the asset database at the fixtures before each test body runs, so the addresses
        // in the tests are relative to that directory.
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/audio/fixtures");
    }
};

TEST_F(AudioAssetFiles, AMixerFileGivesItsGroupsLevelsAndExposedParameters) {
    const auto mixer = engine::Assets::Load<AudioMixer>("audio/Test.mixer.json");
    ASSERT_NE(mixer, nullptr);
    ASSERT_EQ(mixer->Groups().size(), 2u);
    EXPECT_EQ(mixer->FindGroup("Master")->VolumeDb(), -3.0f);
    EXPECT_EQ(mixer->FindGroup("Master/SE")->VolumeDb(), -12.0f);
    float level = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", level));
    // The parameter has no level of its own: it reads the -3 dB that the file gives to the Master
    // group.
    EXPECT_EQ(level, -3.0f);
    // Compares pointers, so an equal but separately loaded mixer would fail.
    EXPECT_EQ(engine::Assets::Load<AudioMixer>("audio/Test.mixer.json"), mixer)
        << "loaded once and shared";
}

TEST_F(AudioAssetFiles, AClipFileIsDecodedOnceAndShared) {
    const auto clip = engine::Assets::Load<engine::AudioClip>("sounds/beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.1);
    EXPECT_EQ(engine::Assets::Load<engine::AudioClip>("sounds/beep.wav"), clip);
}

TEST_F(AudioAssetFiles, UnreadableFilesGiveNullAndOneErrorLine) {
    const struct {
        const char* address;
        bool mixer;
    } cases[] = {{"sounds/none.wav", false},
                 {"sounds/broken.wav", false},
                 {"audio/none.mixer.json", true},
                 {"sounds/beep.wav", true}};  // not JSON
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Created inside the loop so that the error count starts from zero for each address.
        engine::LogCapture log;
        // The flag selects the asset type to ask for. The last case names a file that loads well
        // as a clip, so its failure comes from the requested type and not from a missing file.
        const bool loaded = c.mixer ? engine::Assets::Load<AudioMixer>(c.address) != nullptr
                                    : engine::Assets::Load<engine::AudioClip>(c.address) != nullptr;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.address));
    }
}

TEST(AudioMixerDescription, ParentsNotListedAreMadeAtZeroDecibels) {
    std::string error;
    const auto mixer = engine::MixerFromJson(
        Json::parse(R"({"groups": [{"path": "Master/Music/BGM", "levelDb": -6}],
                        "exposed": {"Music": "Master/Music"}})"),
        error);
    ASSERT_NE(mixer, nullptr) << error;
    // The single listed path yields three groups: Master, Master/Music and Master/Music/BGM. Only
    // the last takes the -6 dB, because a level belongs to the listed group and not to the parents
    // made for it.
    ASSERT_EQ(mixer->Groups().size(), 3u);
    EXPECT_EQ(mixer->FindGroup("Master")->VolumeDb(), 0.0f);
    EXPECT_EQ(mixer->FindGroup("Master/Music")->VolumeDb(), 0.0f);
    EXPECT_EQ(mixer->FindGroup("Master/Music/BGM")->VolumeDb(), -6.0f);
    // An exposed name may be bound to a group that was only made as a parent, and it need not
    // equal that group's path.
    EXPECT_TRUE(mixer->SetFloat("Music", -20.0f));
    EXPECT_EQ(mixer->FindGroup("Master/Music")->VolumeDb(), -20.0f);
}

TEST(AudioMixerDescription, LevelsAreClampedToTheGroupsRange) {
    std::string error;
    const auto mixer = engine::MixerFromJson(
        Json::parse(
            R"({"groups": [{"path": "Loud", "levelDb": 99}, {"path": "Quiet", "levelDb": -200}]})"),
        error);
    ASSERT_NE(mixer, nullptr) << error;
    // Out-of-range levels are not an error in a description: 99 ends at the upper limit and -200
    // at the silence level.
    EXPECT_EQ(mixer->FindGroup("Loud")->VolumeDb(), engine::AudioLevels::kMaxDb);
    EXPECT_EQ(mixer->FindGroup("Quiet")->VolumeDb(), engine::AudioLevels::kSilenceDb);
    // The description has no "exposed" entry, which is allowed and simply gives no parameters.
    EXPECT_TRUE(mixer->ParameterNames().empty());
}

TEST(AudioMixerDescription, AnInvalidDescriptionIsRefusedWithItsReason) {
    // Parsing is stricter than building a mixer directly: a malformed path, a path listed twice or
    // an unknown group refuses the whole description instead of being skipped. The last row shows
    // that an exposed parameter needs the full path, since "SE" is not accepted for Master/SE.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"([])", "object"},
        {R"({})", "\"groups\""},
        {R"({"groups": {"Master": 0}})", "\"groups\""},
        {R"({"groups": [{"levelDb": 0}]})", "\"path\""},
        {R"({"groups": [{"path": ""}]})", "malformed"},
        {R"({"groups": [{"path": "Master//SE"}]})", "malformed"},
        {R"({"groups": [{"path": "/Master"}]})", "malformed"},
        {R"({"groups": [{"path": "Master"}, {"path": "Master"}]})", "twice"},
        {R"({"groups": [{"path": "Master", "levelDb": "loud"}]})", "levelDb"},
        {R"({"groups": [{"path": "Master"}], "exposed": ["MasterVolume"]})", "\"exposed\""},
        {R"({"groups": [{"path": "Master"}], "exposed": {"MasterVolume": 1}})", "MasterVolume"},
        {R"({"groups": [{"path": "Master"}], "exposed": {"MasterVolume": "SE"}})", "unknown group"},
        {R"({"groups": [{"path": "Master/SE"}], "exposed": {"V": "SE"}})", "unknown group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        std::string error;
        EXPECT_EQ(engine::MixerFromJson(Json::parse(c.json), error), nullptr);
        // Only a telling fragment of the reason is compared, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(log.ErrorCount(), 0) << "the reason is the caller's to report";
    }
}

}  // namespace
