/*
 * Checks the audio manager: how master volume maps to the mixer's decibel level, which mixer group
 * each channel plays into, how the pool of sources is shared, and how background music fades. The
 * tests build a manager from JSON fields as a template would, initialise it, and step game time by
 * hand. Sound effects and music draw on one pool in which the lowest free source is taken first,
 * so many tests can predict which source a sound lands on. The later fade tests rest on that
 * reuse: a fade must not touch a source that has since been given to another sound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "framework/fw/Context.h"
#include "framework/fw/SimpleAudioManager.h"
#include "support/EngineTest.h"
#include "support/UnstartedContext.h"

namespace {

using engine::AudioSource;
using engine::Json;
using OrvFramework::Fw::AudioManagerBase;
using OrvFramework::Fw::SimpleAudioManager;
using Channel = AudioManagerBase::AudioChannel;

// A step that binary floating point holds exactly, so game time sums without rounding.
constexpr float kStep = 0.25f;

// Makes a mono clip of constant samples, so only its length and name matter: 0.5 s at 8000 samples
// a second is 4000 samples.
std::shared_ptr<const engine::AudioClip> Tone(std::string name, double seconds) {
    constexpr int kRate = 8000;
    auto result = engine::AudioClip::FromSamples(
        std::move(name), kRate, 1,
        std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.25f));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

class AudioManagerTest : public testsupport::EngineTest {
  protected:
    // The components are registered before any test builds a manager, since a template finds its
    // component types by name. The asset root points at the test fixtures; mixer names are
    // resolved below it.
    AudioManagerTest() {
        engine::RegisterAudioComponents();
        OrvFramework::Fw::RegisterAudioManagerComponents();
        engine::AudioSystem::Instance().StartDevice({});
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/framework/fw/fixtures/audio");
        // Initialize only needs a context to be handed.
        context_ = &testsupport::AddUnstartedContext(*scene_, "ContextHolder");
    }

    static Json MixerFile(const std::string& name) {
        return Json{{"asset", "audio/" + name + ".mixer.json"}};
    }
    static std::shared_ptr<engine::AudioMixer> LoadMixer(const std::string& name) {
        return engine::Assets::Load<engine::AudioMixer>("audio/" + name + ".mixer.json");
    }

    // The manager built from its editor fields as its template would be, then initialised as
    // the registry does.
    SimpleAudioManager& StartManager(Json fields = Json{{"_mixer", MixerFile("Main")}}) {
        // The fields are taken by value, so type and id can be added without changing the caller's
        // JSON.
        fields["type"] = "SimpleAudioManager";
        fields["id"] = 2;
        const Json document{
            {"objects", {{{"id", 1}, {"name", "Audio"}, {"components", {fields}}}}}};
        engine::SceneObject* object =
            engine::Instantiate(engine::Template{"", "Audio", "Audio.test", document});
        EXPECT_NE(object, nullptr);
        auto& manager = *object->GetComponent<SimpleAudioManager>();
        // The pool, the groups and the volume are checked only after this call, the step that
        // makes a built manager ready for use.
        manager.Initialize(*context_);
        return manager;
    }

    static float MasterLevel(const AudioManagerBase& manager) {
        // Starts as NaN, so a level that could not be read fails any comparison instead of passing
        // for 0 dB.
        float level = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(manager.Mixer()->GetFloat(AudioManagerBase::kMasterLevelParameter, level));
        return level;
    }

    OrvFramework::Fw::Context* context_ = nullptr;
};

// ---- master volume ------------------------------------------------------------------------

class MasterVolumeToMixerLevel : public AudioManagerTest {};

TEST_F(MasterVolumeToMixerLevel, ClampsTheValueAndSetsTwentyLogTenDecibelsWithinMinus80To0) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        float stored;
        float levelDb;
    } cases[] = {
        {1.0f, 1.0f, 0.0f},     {0.5f, 0.5f, -6.0206f},     {0.1f, 0.1f, -20.0f},
        {0.01f, 0.01f, -40.0f}, {0.0001f, 0.0001f, -80.0f}, {0.00001f, 0.00001f, -80.0f},
        {0.0f, 0.0f, -80.0f},   {1.5f, 1.0f, 0.0f},         {-0.2f, 0.0f, -80.0f},
        {-1.0f, 0.0f, -80.0f},  {kInf, 1.0f, 0.0f},         {-kInf, 0.0f, -80.0f},
    };
    SimpleAudioManager& manager = StartManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        manager.SetMasterVolume(c.value);
        EXPECT_EQ(manager.MasterVolume(), c.stored);
        EXPECT_NEAR(MasterLevel(manager), c.levelDb, 1e-3f);
        // The static conversion gets the raw value and so must do its own clamping: 1.5 gives 0 dB
        // here as well.
        EXPECT_NEAR(AudioManagerBase::VolumeToLevel(c.value), c.levelDb, 1e-3f);
    }
}

TEST_F(MasterVolumeToMixerLevel, ANotANumberIsIgnoredWithOneErrorLine) {
    SimpleAudioManager& manager = StartManager();
    manager.SetMasterVolume(0.5f);
    // Started after the valid set, so the one error counted belongs to the NaN call.
    engine::LogCapture log;
    manager.SetMasterVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(manager.MasterVolume(), 0.5f);
    EXPECT_NEAR(MasterLevel(manager), -6.0206f, 1e-3f);
    // The conversion has no earlier value to keep, so for a NaN it falls back to silence.
    EXPECT_EQ(AudioManagerBase::VolumeToLevel(std::numeric_limits<float>::quiet_NaN()), -80.0f);
}

TEST_F(MasterVolumeToMixerLevel, TheLevelDrivesEverySourceOfTheMixer) {
    SimpleAudioManager& manager = StartManager();
    const auto master = manager.MixerGroups().at(Channel::Master);
    const auto se = manager.MixerGroups().at(Channel::Se);
    manager.SetMasterVolume(0.5f);
    // Only the master level was changed, yet the SE group's gain along its chain is halved,
    // because that chain runs through Master.
    EXPECT_NEAR(se->ChainGain(), 0.5f, 1e-4f);
    manager.SetMasterVolume(0.0f);
    // Taken literally, -80 dB would still be a gain of 0.0001. The bottom of the range has to
    // count as true silence, hence the exact comparison with zero.
    EXPECT_EQ(master->ChainGain(), 0.0f);
    EXPECT_EQ(se->ChainGain(), 0.0f);
}

class MasterVolumeAtStartUp : public AudioManagerTest {};

// Start-up runs the formula backwards, volume = 10^(level / 20): -20 dB gives 0.1, and +10 dB
// gives 3.16228, which is above 1 and is kept.
TEST_F(MasterVolumeAtStartUp, ReadsTheMixersMasterLevelBackUnclamped) {
    const struct {
        const char* mixer;
        float levelDb;  // set on the mixer before start-up; NaN keeps the file's level
        float volume;
    } cases[] = {
        {"Main", 0.0f, 1.0f},
        {"Main", -6.0206f, 0.5f},
        {"Main", -20.0f, 0.1f},
        {"Main", -80.0f, 0.0001f},
        {"Loud", std::numeric_limits<float>::quiet_NaN(), 3.16228f},   // +10 dB in the file
        {"MusicOnly", std::numeric_limits<float>::quiet_NaN(), 1.0f},  // no exposed level: 0 dB
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mixer) + " " + std::to_string(c.levelDb));
        if (!std::isnan(c.levelDb)) {
            // This reaches the manager only because loading the path again gives the same mixer.
            // It also means that a level set in one case is still there in the next, so each Main
            // case sets its own.
            LoadMixer(c.mixer)->SetFloat(AudioManagerBase::kMasterLevelParameter, c.levelDb);
        }
        SimpleAudioManager& manager = StartManager({{"_mixer", MixerFile(c.mixer)}});
        // The tolerance scales with the value: a fixed one that suits 3.16 would let almost
        // anything pass for 0.0001.
        EXPECT_NEAR(manager.MasterVolume(), c.volume, c.volume * 1e-4f);
    }
}

TEST_F(MasterVolumeAtStartUp, ALoudMixerIsLeftAloneUntilTheNextSet) {
    SimpleAudioManager& manager = StartManager({{"_mixer", MixerFile("Loud")}});
    EXPECT_GT(manager.MasterVolume(), 1.0f);
    // Start-up only reads the level. Writing it back would have clamped the mixer to 0 dB and
    // changed how it sounds before anyone asked for it.
    EXPECT_EQ(MasterLevel(manager), 10.0f);
    // Setting the volume to its own value is not a no-op here: 3.16228 is clamped to 1, which
    // pulls the mixer down from +10 to 0 dB.
    manager.SetMasterVolume(manager.MasterVolume());
    EXPECT_EQ(manager.MasterVolume(), 1.0f);
    EXPECT_EQ(MasterLevel(manager), 0.0f);
}

TEST_F(MasterVolumeAtStartUp, WithoutAMixerOneErrorLineAndTheManagerStillWorks) {
    // The capture starts before the manager is built, as the error comes during start-up.
    engine::LogCapture log;
    SimpleAudioManager& manager = StartManager(Json::object());
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].context, "Audio");
    EXPECT_EQ(manager.MasterVolume(), 1.0f);
    // The map keeps an entry for each of the three channels even without a mixer, with null for
    // the group, so a lookup by channel does not fail.
    EXPECT_EQ(manager.MixerGroups().size(), 3u);
    for (const auto& [channel, group] : manager.MixerGroups()) {
        EXPECT_EQ(group, nullptr);
    }
    manager.SetMasterVolume(0.25f);
    EXPECT_EQ(manager.MasterVolume(), 0.25f);
    manager.PlaySe(Tone("se", 1.0));
    // A null group does not stop the sound: the source plays straight to the output.
    EXPECT_TRUE(manager.PooledSources()[0]->IsPlaying());
    EXPECT_EQ(manager.PooledSources()[0]->OutputGroup(), nullptr);
}

// ---- channel groups -------------------------------------------------------------------------

class ChannelGroups : public AudioManagerTest {};

TEST_F(ChannelGroups, EachChannelTakesTheFirstMatchOfItsPathOrNull) {
    const struct {
        const char* mixer;
        const char* master;
        const char* bgm;
        const char* se;  // "" for no group
    } cases[] = {
        {"Main", "Master", "Master/BGM", "Master/SE"},
        {"MusicOnly", "Master", "Master/BGM", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mixer);
        const auto& groups = StartManager({{"_mixer", MixerFile(c.mixer)}}).MixerGroups();
        ASSERT_EQ(groups.size(), 3u);
        // Turns a null group into an empty string, so that one comparison covers both found and
        // absent groups.
        const auto pathOf = [&](Channel channel) {
            const auto& group = groups.at(channel);
            return group != nullptr ? group->Path() : std::string();
        };
        EXPECT_EQ(pathOf(Channel::Master), c.master);
        EXPECT_EQ(pathOf(Channel::Bgm), c.bgm);
        EXPECT_EQ(pathOf(Channel::Se), c.se);
    }
}

TEST_F(ChannelGroups, SourcesPlayIntoTheirChannelsGroupOrStraightOut) {
    SimpleAudioManager& manager = StartManager({{"_mixer", MixerFile("MusicOnly")}});
    manager.PlayBgm(Tone("bgm", 1.0));
    manager.PlaySe(Tone("se", 1.0));
    EXPECT_EQ(manager.BgmAudioSource()->OutputGroup(), manager.MixerGroups().at(Channel::Bgm));
    // The music holds source 0, so the effect lands on source 1. This mixer has no SE group, which
    // leaves that source without one.
    EXPECT_EQ(manager.PooledSources()[1]->OutputGroup(), nullptr);
    EXPECT_TRUE(manager.PooledSources()[1]->IsPlaying());
}

TEST_F(ChannelGroups, TheManagerIsRegisteredUnderTheBaseThenItsOwnType) {
    std::vector<std::string_view> names;
    // The order matters: the base type comes first, then the concrete one.
    for (const auto& type : StartManager().GetInstanceTypes()) {
        names.push_back(type.name);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("AudioManagerBase", "SimpleAudioManager"));
}

TEST_F(ChannelGroups, TheShippedTemplateFindsAllThreeGroupsAtFullVolume) {
    // Leaves the fixtures for the real assets, so this checks the shipped template and its mixer.
    // Initialize is called by hand because the template is instantiated here without StartManager.
    engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR);
    engine::SceneObject* object =
        engine::AssetDatabase::InstantiateAsync("bec8587500f143838849ba7428d7d826", nullptr)
            .WaitForCompletion();
    ASSERT_NE(object, nullptr);
    auto* manager = object->GetComponent<SimpleAudioManager>();
    ASSERT_NE(manager, nullptr);
    manager->Initialize(*context_);
    for (const auto& [channel, group] : manager->MixerGroups()) {
        EXPECT_NE(group, nullptr) << AudioManagerBase::GroupPathOf(channel);
    }
    EXPECT_EQ(manager->MasterVolume(), 1.0f);
    EXPECT_EQ(manager->PooledSources().size(), 16u);
}

// ---- the SE pool ----------------------------------------------------------------------------

class SePool : public AudioManagerTest {};

TEST_F(SePool, IsMadeOnceOnTheManagersOwnObjectWithPlayOnCreationOff) {
    SimpleAudioManager& manager = StartManager();
    const auto pooled = manager.PooledSources();
    EXPECT_EQ(pooled.size(), 16u);
    // Compares the whole lists: the object holds the pooled sources, in the same order, and no
    // further ones.
    EXPECT_EQ(manager.Owner().GetComponents<AudioSource>(), pooled);
    for (const AudioSource* source : pooled) {
        EXPECT_FALSE(source->PlayOnCreation());
        EXPECT_FALSE(source->IsPlaying());
    }
    EXPECT_EQ(manager.BgmAudioSource(), nullptr);
}

TEST_F(SePool, ItsSizeIsKeptWithin2To32) {
    const struct {
        int asked;
        std::size_t made;
        // Sizes outside the range are corrected with one error line each: 1 becomes 2 and 33
        // becomes 32. The limits themselves, 2 and 32, are accepted silently.
        int errors;
    } cases[] = {{1, 2, 1}, {2, 2, 0}, {5, 5, 0}, {32, 32, 0}, {33, 32, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        engine::LogCapture log;
        SimpleAudioManager& manager =
            StartManager({{"_mixer", MixerFile("Main")}, {"_maxSimultaneousPlayCount", c.asked}});
        EXPECT_EQ(manager.PooledSources().size(), c.made);
        EXPECT_EQ(log.ErrorCount(), c.errors);
    }
}

TEST_F(SePool, MorePlaysThanSourcesAreDroppedAndTheLowestFreeSourceIsReused) {
    SimpleAudioManager& manager =
        StartManager({{"_mixer", MixerFile("Main")}, {"_maxSimultaneousPlayCount", 4}});
    const auto pooled = manager.PooledSources();
    const auto shortClip = Tone("short", 0.5);
    const auto longClip = Tone("long", 10.0);
    // Fills the pool of four in order: the short clip goes to source 0, the long ones to sources 1
    // to 3.
    manager.PlaySe(shortClip, 0.5f);
    for (int i = 1; i < 4; ++i) {
        manager.PlaySe(longClip);
    }
    engine::LogCapture log;
    // All four sources are busy, so this fifth sound is dropped; it must not cut off one that is
    // playing.
    manager.PlaySe(Tone("dropped", 1.0));
    EXPECT_EQ(log.Lines().size(), 0u) << "a dropped sound is not logged";
    for (const AudioSource* source : pooled) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NE(source->Clip()->Name(), "dropped");
        EXPECT_EQ(source->Priority(), SimpleAudioManager::kSePriority);
        EXPECT_EQ(source->OutputGroup(), manager.MixerGroups().at(Channel::Se));
        EXPECT_FALSE(source->Loop());
    }
    EXPECT_EQ(pooled[0]->Volume(), 0.5f);
    EXPECT_EQ(pooled[1]->Volume(), 1.0f);

    // Makes source 2 the only free one, so the next sound has to go there.
    pooled[2]->Stop();
    manager.PlaySe(Tone("third", 1.0));
    EXPECT_EQ(pooled[2]->Clip()->Name(), "third");

    // 0.6 s have passed: the 0.5 s clip is over, while the 1 s clip on source 2 and the 10 s clips
    // play on. Source 0 is now the only free one, with no call needed to give it back.
    Frames(3, 0.2f);  // the short clip has ended
    EXPECT_FALSE(pooled[0]->IsPlaying());
    manager.PlaySe(Tone("first", 1.0), 0.25f);
    EXPECT_EQ(pooled[0]->Clip()->Name(), "first");
    EXPECT_EQ(pooled[0]->Volume(), 0.25f);
}

TEST_F(SePool, ATakenSourceIsResetAndTheBgmKeepsTheDefaultPriority) {
    SimpleAudioManager& manager = StartManager();
    AudioSource& first = *manager.PooledSources()[0];
    manager.PlaySe(Tone("se", 1.0));
    EXPECT_EQ(first.Priority(), 130);
    // Puts the source back in the pool with the effect's priority of 130 still on it, so the music
    // shows whether taking a source resets it.
    first.Stop();

    manager.PlayBgm(Tone("bgm", 1.0));
    ASSERT_EQ(manager.BgmAudioSource(), &first);
    EXPECT_EQ(first.Priority(), SimpleAudioManager::DefaultPriority);
    EXPECT_TRUE(first.Loop());
    EXPECT_EQ(first.OutputGroup(), manager.MixerGroups().at(Channel::Bgm));
    // Source 0 is playing the music, so the effect takes source 1. Its priority must not spread to
    // the music's source, which stays at 128.
    manager.PlaySe(Tone("se", 1.0));
    EXPECT_EQ(manager.PooledSources()[1]->Priority(), 130);
    EXPECT_EQ(first.Priority(), 128);
}

// What makes a source free is only that it is not playing. A caller who is handed one and does not
// start it can see it go to the next request.
TEST_F(SePool, AHandedOutSourceCountsAsFreeUntilItPlaysAndIsResetWhenTakenAgain) {
    SimpleAudioManager& manager = StartManager();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    AudioSource* handed = manager.CreateAudioSource(Tone("mine", 1.0), Channel::Bgm, true);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->Clip()->Name(), "mine");
    EXPECT_EQ(handed->OutputGroup(), manager.MixerGroups().at(Channel::Bgm));
    EXPECT_TRUE(handed->Loop());
    EXPECT_FALSE(handed->IsPlaying());
    // Three settings the manager did not choose itself, changed so that the next request has
    // something to reset.
    handed->SetPriority(3);
    handed->SetVolume(0.1f);
    handed->SetPlayOnCreation(true);
    // The same source comes back, since it never played. A null clip is accepted and replaces the
    // old one.
    EXPECT_EQ(manager.CreateAudioSource(nullptr, Channel::Se, false), handed);
#pragma GCC diagnostic pop
    EXPECT_EQ(handed->Clip(), nullptr);
    EXPECT_EQ(handed->OutputGroup(), manager.MixerGroups().at(Channel::Se));
    EXPECT_FALSE(handed->Loop());
    EXPECT_FALSE(handed->PlayOnCreation());
    EXPECT_EQ(handed->Priority(), 128);
    EXPECT_EQ(handed->Volume(), 1.0f);
}

// ---- BGM and its fades ----------------------------------------------------------------------

class BgmFades : public AudioManagerTest {
  protected:
    // One frame is 0.25 s, so a fade of 1 s takes four steps at normal speed.
    void Step(int frames = 1) { Frames(frames, kStep); }
};

TEST_F(BgmFades, APlayWhileABgmIsSetIsIgnoredEvenWithAnotherClip) {
    SimpleAudioManager& manager = StartManager();
    const auto first = Tone("first", 1.0);
    manager.PlayBgm(first, 0.0f, 0.6f);
    manager.PlayBgm(Tone("second", 1.0), 0.0f, 1.0f);
    // Even the clip that is already playing does not start again; a new play needs the current
    // music to be stopped first.
    manager.PlayBgm(first);
    ASSERT_NE(manager.BgmAudioSource(), nullptr);
    EXPECT_EQ(manager.BgmAudioSource()->Clip(), first);
    EXPECT_EQ(manager.BgmAudioSource()->Volume(), 0.6f);
    // One voice shows that the ignored calls did not start a second source unheard.
    EXPECT_EQ(engine::AudioSystem::Instance().PlayingVoiceCount(), 1);
    // 5 s of a 1 s clip, so it is still playing only if it loops.
    Step(20);
    EXPECT_TRUE(manager.BgmAudioSource()->IsPlaying()) << "the BGM loops";
}

TEST_F(BgmFades, AFadeInStartsSilentAndReachesFullVolumeAfterItsSpanOfGameTime) {
    // Frames to full are the span divided by the scaled step: 2 / 0.25 = 8 at normal speed, 2 /
    // 0.125 = 16 at half speed and 2 / 0.5 = 4 at double speed.
    const struct {
        float timeScale;
        int framesToFull;  // of 0.25 s real time, for a 2 s fade
    } cases[] = {{1.0f, 8}, {0.5f, 16}, {2.0f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        SimpleAudioManager& manager = StartManager();
        manager.PlayBgm(Tone("bgm", 1.0), 2.0f, 0.8f);
        AudioSource& bgm = *manager.BgmAudioSource();
        EXPECT_TRUE(bgm.IsPlaying());
        EXPECT_EQ(bgm.Volume(), 0.0f);
        for (int frame = 1; frame < c.framesToFull; ++frame) {
            Step();
            // The rise is linear: at normal speed, frame 3 of 8 gives 0.8 * 3 / 8 = 0.3.
            EXPECT_FLOAT_EQ(bgm.Volume(), 0.8f * frame / c.framesToFull) << frame;
        }
        Step();
        // An exact comparison, so the fade has to end on the asked volume itself and not on a
        // rounded sum. Four more frames then show that it does not overshoot.
        EXPECT_EQ(bgm.Volume(), 0.8f);
        Step(4);
        EXPECT_EQ(bgm.Volume(), 0.8f);
        // Earlier managers stay in the scene, so each case stops its own music before the next one
        // starts.
        manager.StopBgm().Forget("stop");
    }
}

TEST_F(BgmFades, ATimeScaleOfZeroHoldsAFade) {
    SimpleAudioManager& manager = StartManager();
    manager.PlayBgm(Tone("bgm", 1.0), 1.0f);
    Step(2);
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    // Two steps brought the fade to half, and ten frames at scale 0 must not move it. The
    // remaining two steps then finish it, so no time was lost or made up.
    EXPECT_FLOAT_EQ(manager.BgmAudioSource()->Volume(), 0.5f);
    engine::Time::SetTimeScale(1.0f);
    Step(2);
    EXPECT_EQ(manager.BgmAudioSource()->Volume(), 1.0f);
}

TEST_F(BgmFades, StopWithoutAFadeStopsAtOnceAndWithoutABgmCompletesAtOnce) {
    SimpleAudioManager& manager = StartManager();
    // With no music there is nothing to fade, so the task is already complete when it is returned,
    // whatever the span.
    auto none = manager.StopBgm(1.0f);
    EXPECT_EQ(none.Status(), engine::TaskStatus::Completed);

    manager.PlayBgm(Tone("bgm", 1.0));
    AudioSource* bgm = manager.BgmAudioSource();
    auto stop = manager.StopBgm();
    EXPECT_EQ(stop.Status(), engine::TaskStatus::Completed);
    EXPECT_FALSE(bgm->IsPlaying());
    EXPECT_EQ(manager.BgmAudioSource(), nullptr);
}

TEST_F(BgmFades, AFadeOutRunsOverItsSpanOfGameTimeThenStopsAndIgnoresPlaysMeanwhile) {
    SimpleAudioManager& manager = StartManager();
    manager.PlayBgm(Tone("bgm", 1.0), 0.0f, 0.8f);
    AudioSource& bgm = *manager.BgmAudioSource();
    Step();
    auto stop = manager.StopBgm(1.0f);
    // The volume falls from where it was, not from 1: 0.8 * 0.75 = 0.6 after the first step, then
    // 0.4 and 0.2. The fourth step reaches zero and stops the source.
    for (const float fade : {0.75f, 0.5f, 0.25f}) {
        Step();
        EXPECT_FLOAT_EQ(bgm.Volume(), 0.8f * fade);
        // The music counts as set until its fade-out has ended, so a play in the meantime is
        // dropped, not queued.
        manager.PlayBgm(Tone("ignored", 1.0));
        EXPECT_EQ(manager.BgmAudioSource(), &bgm);
        EXPECT_EQ(bgm.Clip()->Name(), "bgm");
        EXPECT_EQ(stop.Status(), engine::TaskStatus::Running);
    }
    Step();
    EXPECT_EQ(stop.Status(), engine::TaskStatus::Completed);
    EXPECT_FALSE(bgm.IsPlaying());
    EXPECT_EQ(bgm.Volume(), 0.0f);
    EXPECT_EQ(manager.BgmAudioSource(), nullptr);
}

TEST_F(BgmFades, OfTwoOverlappingStopsTheFirstToEndStopsAndTheOtherEndsQuietly) {
    SimpleAudioManager& manager = StartManager();
    manager.PlayBgm(Tone("bgm", 1.0));
    AudioSource& bgm = *manager.BgmAudioSource();
    engine::LogCapture log;
    auto slow = manager.StopBgm(2.0f);
    auto quick = manager.StopBgm(1.0f);
    // 1 s: the quick fade is done and has cleared the music, while the slow one has another second
    // to run on a source that has already stopped.
    Step(4);
    EXPECT_EQ(quick.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(slow.Status(), engine::TaskStatus::Running);
    EXPECT_FALSE(bgm.IsPlaying());
    EXPECT_EQ(manager.BgmAudioSource(), nullptr);
    Step(4);
    // It ends as completed, not cancelled or failed, although it found nothing left to stop.
    EXPECT_EQ(slow.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A slow fade-out outlives the BGM it was started for; the next BGM takes the same source.
TEST_F(BgmFades, AStopThatEndsAfterANewerPlayLeavesTheNewerMusicAlone) {
    SimpleAudioManager& manager = StartManager();
    manager.PlayBgm(Tone("old", 1.0));
    AudioSource* source = manager.BgmAudioSource();
    auto slow = manager.StopBgm(2.0f);
    // 0.5 s into a fade of 2 s, so the slow stop still has six steps to go when the new music
    // starts.
    Step(2);
    manager.StopBgm().Forget("quick stop");
    // The same source is taken again, so the source alone cannot tell a running fade that its
    // music is gone.
    manager.PlayBgm(Tone("new", 1.0), 0.0f, 0.8f);
    ASSERT_EQ(manager.BgmAudioSource(), source) << "the lowest free source again";
    // Eight steps cover the six that remain of the old fade. It must neither lower the volume in
    // any of them nor stop the source when it ends.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        EXPECT_EQ(source->Volume(), 0.8f) << frame;
    }
    EXPECT_EQ(slow.Status(), engine::TaskStatus::Completed);
    EXPECT_EQ(manager.BgmAudioSource(), source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "new");
}

TEST_F(BgmFades, AFadeInOfStoppedMusicLeavesTheSourcesNextUseAlone) {
    const struct {
        const char* nextUse;
    } cases[] = {{"a sound effect"}, {"new music with its own fade"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextUse);
        SimpleAudioManager& manager = StartManager();
        manager.PlayBgm(Tone("old", 1.0), 4.0f);
        AudioSource* source = manager.BgmAudioSource();
        // 1 s into a fade-in of 4 s, so the old fade would have twelve more steps in which to
        // raise the volume.
        Step(4);
        manager.StopBgm().Forget("stop");
        const bool effect = std::string(c.nextUse) == "a sound effect";
        if (effect) {
            manager.PlaySe(Tone("se", 10.0), 0.7f);
            ASSERT_TRUE(source->IsPlaying());
        } else {
            manager.PlayBgm(Tone("new", 1.0), 2.0f, 0.7f);
            ASSERT_EQ(manager.BgmAudioSource(), source);
        }
        // 16 steps outlast the old fade. The effect must stay at 0.7 throughout; the new music
        // climbs for eight steps of its own (frame 4 gives 0.35) and then holds 0.7.
        for (int frame = 1; frame <= 16; ++frame) {
            Step();
            const float expected = effect ? 0.7f : 0.7f * std::min(frame / 8.0f, 1.0f);
            EXPECT_FLOAT_EQ(source->Volume(), expected) << frame;
        }
        manager.StopBgm().Forget("stop");
    }
}

TEST_F(BgmFades, DestroyingTheManagerCancelsItsFadesQuietly) {
    SimpleAudioManager& manager = StartManager();
    // Two fades are running when the manager goes: a fade-in of 2 s and the fade-out started next.
    manager.PlayBgm(Tone("bgm", 1.0), 2.0f);
    auto stop = manager.StopBgm(1.0f);
    engine::LogCapture log;
    engine::Destroy(&manager.Owner());
    // 0.75 s, less than the 1 s fade-out needs, so the stop cannot have completed by itself and
    // its end must come from the destruction.
    Step(3);
    EXPECT_TRUE(stop.IsCanceled());
    EXPECT_EQ(log.ErrorCount(), 0);
    // Destroying the object also has to silence the looping music, not just end the tasks.
    EXPECT_EQ(engine::AudioSystem::Instance().PlayingVoiceCount(), 0);
}

}  // namespace
