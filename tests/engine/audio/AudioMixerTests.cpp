/*
 * The mixer is a tree of groups with levels in decibels, and these tests cover how groups are
 * found, how the tree is built, how named parameters set a level, and what that does to the sound.
 * The lookup, construction and parameter tests need only a mixer object. The last suite plays
 * constant clips through groups and compares the mixed samples with a hand-computed product of
 * clip, group and voice levels.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioMixer;

// Keeps the order of the groups, so comparing with an expected list checks their order as well as
// their presence.
std::vector<std::string> Paths(
    const std::vector<std::shared_ptr<engine::AudioMixerGroup>>& groups) {
    std::vector<std::string> paths;
    for (const auto& group : groups) {
        paths.push_back(group->Path());
    }
    return paths;
}

TEST(MixerGroupLookup, MatchesAGroupOrAnAncestorByFullPathOrTrailingSegments) {
    const AudioMixer mixer({"Master", "Master/BGM", "Master/SE", "Master/SE/UI"}, {});
    // Matching works on whole segments and respects case. "SE" finds Master/SE and, through that
    // ancestor, Master/SE/UI, while "E" is only part of a segment and finds nothing. An empty
    // query finds every group, but a stray slash at either end finds none.
    const struct {
        const char* query;
        std::vector<std::string> expected;
    } cases[] = {
        {"Master", {"Master", "Master/BGM", "Master/SE", "Master/SE/UI"}},
        {"Master/BGM", {"Master/BGM"}},
        {"Master/SE", {"Master/SE", "Master/SE/UI"}},
        {"SE", {"Master/SE", "Master/SE/UI"}},
        {"SE/UI", {"Master/SE/UI"}},
        {"UI", {"Master/SE/UI"}},
        {"", {"Master", "Master/BGM", "Master/SE", "Master/SE/UI"}},
        {"E", {}},
        {"master", {}},
        {"Master/", {}},
        {"/SE", {}},
        {"BGM/SE", {}},
        {"Master/Voice", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Paths(mixer.FindMatchingGroups(c.query)), c.expected);
    }
    EXPECT_EQ(mixer.FindGroup("Master/SE")->Name(), "SE");
    // Unlike the matching search, FindGroup wants the full path and gives null for trailing
    // segments.
    EXPECT_EQ(mixer.FindGroup("SE"), nullptr);
}

TEST(MixerConstruction, CreatesMissingParentsAndListsParentsFirst) {
    engine::LogCapture capture;
    const AudioMixer mixer(
        {"Master/SE", "Music", "Master", "Master/SE", "Master//Bad", ""},
        {{"MasterVolume", "Master"}, {"MasterVolume", "Music"}, {"Lost", "Master/Nothing"}});
    // Master is made as the parent of Master/SE before its own entry is reached, and neither that
    // entry nor the repeated Master/SE adds another group.
    EXPECT_EQ(Paths(mixer.Groups()), (std::vector<std::string>{"Master", "Master/SE", "Music"}));
    EXPECT_EQ(mixer.FindGroup("Master/SE")->Parent(), mixer.FindGroup("Master").get());
    EXPECT_EQ(mixer.FindGroup("Music")->Parent(), nullptr);
    EXPECT_EQ(mixer.ParameterNames(), std::vector<std::string>{"MasterVolume"});
    // Bad entries are logged and skipped, and the mixer is still built from the rest.
    EXPECT_EQ(capture.ErrorCount(), 4);
    EXPECT_TRUE(capture.Contains("malformed group path 'Master//Bad'"));
    EXPECT_TRUE(capture.Contains("parameter 'MasterVolume' is exposed twice"));
    EXPECT_TRUE(capture.Contains("parameter 'Lost' names unknown group 'Master/Nothing'"));
}

TEST(MixerParameters, SetAndGetTheBoundGroupLevelByName) {
    const auto mixer = AudioMixer::CreateDefault();
    // Starts at a value the mixer would not give, so reading 0 proves that GetFloat wrote to it.
    float level = 123.0f;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", level));
    EXPECT_EQ(level, 0.0f);

    const struct {
        float set;
        // Levels are clamped to the range -80 to 20 dB, so -200 reads back as -80 and 35 as 20,
        // both by name and from the group itself.
        float readBack;
    } cases[] = {{-6.02f, -6.02f}, {10.0f, 10.0f}, {-200.0f, -80.0f}, {35.0f, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(mixer->SetFloat("MasterVolume", c.set));
        ASSERT_TRUE(mixer->GetFloat("MasterVolume", level));
        EXPECT_EQ(level, c.readBack);
        EXPECT_EQ(mixer->FindGroup("Master")->VolumeDb(), c.readBack);
    }
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    // NaN is refused rather than clamped, so the group keeps the 20 dB left by the last case
    // above.
    EXPECT_EQ(mixer->FindGroup("Master")->VolumeDb(), 20.0f);
}

TEST(MixerParameters, UnknownNameFailsAndLeavesTheOutputAlone) {
    const auto mixer = AudioMixer::CreateDefault();
    float level = 42.0f;
    EXPECT_FALSE(mixer->GetFloat("Volume", level));
    EXPECT_FALSE(mixer->GetFloat("mastervolume", level));
    EXPECT_EQ(level, 42.0f);
    EXPECT_FALSE(mixer->SetFloat("Volume", -10.0f));
    for (const auto& group : mixer->Groups()) {
        // The failed SetFloat must not have changed any group.
        EXPECT_EQ(group->VolumeDb(), 0.0f) << group->Path();
    }
}

class MixerLevelsInTheMix : public audiotest::AudioSystemTest {};

// A constant 0.8 through Master/SE: the levels along the path add up in dB.
TEST_F(MixerLevelsInTheMix, GroupLevelsAlongThePathScaleTheSignal) {
    // A level of -6.0206 dB halves the signal, so 0.8 becomes 0.4, and two such levels give 0.2.
    // In the last rows plain addition is not enough: -80 + 20 dB would leave 0.0008 and -50 - 40
    // dB about 0.000025, both above the tolerance. Zero is expected because a group at -80 dB, or
    // a sum below it, is full silence.
    const struct {
        float masterDb;
        float seDb;
        float voiceVolume;
        float expected;
    } cases[] = {
        {0.0f, 0.0f, 1.0f, 0.8f},     {-6.0206f, 0.0f, 1.0f, 0.4f},
        {0.0f, -6.0206f, 1.0f, 0.4f}, {-6.0206f, -6.0206f, 1.0f, 0.2f},
        {-20.0f, 0.0f, 1.0f, 0.08f},  {6.0206f, 0.0f, 0.5f, 0.8f},
        {-80.0f, 20.0f, 1.0f, 0.0f},  {0.0f, -80.0f, 1.0f, 0.0f},
        {-50.0f, -40.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.masterDb << " dB + " << c.seDb << " dB, volume " << c.voiceVolume);
        // A new mixer for each case keeps levels from carrying over to the next.
        const auto mixer = AudioMixer::CreateDefault();
        mixer->FindGroup("Master")->SetVolumeDb(c.masterDb);
        mixer->FindGroup("Master/SE")->SetVolumeDb(c.seDb);
        auto voice =
            PlayingVoice(audiotest::ConstantClip(0.8f, 48000, 1000), mixer->FindGroup("Master/SE"));
        voice->SetVolume(c.voiceVolume);
        for (float sample : audiotest::MixFrames(256)) {
            ASSERT_NEAR(sample, c.expected, 1e-5f);
        }
    }
}

TEST_F(MixerLevelsInTheMix, ExposedMasterLevelReachesEveryChildAndNotUngroupedVoices) {
    const auto mixer = AudioMixer::CreateDefault();
    auto bgm =
        PlayingVoice(audiotest::ConstantClip(0.4f, 48000, 1000), mixer->FindGroup("Master/BGM"));
    auto ungrouped = PlayingVoice(audiotest::ConstantClip(0.1f, 48000, 1000));
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
    // The grouped voice is halved to 0.2 and the ungrouped one stays at 0.1.
    EXPECT_NEAR(audiotest::MixFrames(1)[0], 0.2f + 0.1f, 1e-5f);
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    // The tolerance is tight enough to notice the 0.00004 that a plain -80 dB factor would let
    // through from the grouped voice.
    EXPECT_NEAR(audiotest::MixFrames(1)[0], 0.1f, 1e-6f);
}

}  // namespace
