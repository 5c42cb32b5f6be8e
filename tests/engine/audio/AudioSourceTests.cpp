/*
 * Checks how an audio source component loads from a scene document, plays, stops, and behaves when
 * its object is cloned, switched off or destroyed. The fixture registers the audio components and
 * starts the silent device; Load then wraps the given fields in a one-object document and
 * instantiates it. Frame and Frames move time on, which uses up the clip, so playing times are
 * counted in frames. The audio system is one shared instance, and some tests compare a source with
 * what that system holds, such as its voice count or mixer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioSource;
using engine::Json;

// beep.wav is 0.1 s long: 5 frames of 0.02 s of real time through the silent device.
constexpr int kBeepFrames = 5;

class AudioSourceTest : public testsupport::EngineTest {
  protected:
    // Registration comes before a test instantiates a document, because the document names its
    // component type by text. The root lets paths such as sounds/beep.wav resolve inside the
    // fixtures directory.
    AudioSourceTest() {
        engine::RegisterAudioComponents();
        engine::AudioSystem::Instance().StartDevice({});
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/audio/fixtures");
    }

    // An object "Speaker" with one AudioSource holding these fields, built as a file would be.
    engine::SceneObject* Load(Json fields) {
        // Type and id go into the by-value copy, so a caller passes just the fields under test and
        // keeps its own Json unchanged. Id 2 keeps the component apart from its object, which has
        // id 1.
        fields["type"] = "AudioSource";
        fields["id"] = 2;
        const Json document{
            {"objects", {{{"id", 1}, {"name", "Speaker"}, {"components", {fields}}}}}};
        return engine::Instantiate(engine::Template{"", "Speaker", "Speaker.test", document});
    }
    // For fields that are expected to load, since the result is dereferenced; a case that expects
    // null calls Load instead.
    AudioSource& LoadSource(Json fields) {
        engine::SceneObject* object = Load(std::move(fields));
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<AudioSource>();
    }

    static Json Beep() { return Json{{"asset", "sounds/beep.wav"}}; }
};

TEST_F(AudioSourceTest, PlaysOnCreationAndStopsAfterTheClipsLength) {
    AudioSource& source = LoadSource({{"clip", Beep()}, {"playOnCreation", true}});
    EXPECT_TRUE(source.IsPlaying());
    // Four frames use 0.08 s of the 0.1 s clip, so it must still be playing; the fifth frame
    // reaches the end.
    Frames(kBeepFrames - 1);
    EXPECT_TRUE(source.IsPlaying());
    Frame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnCreationWaitsForPlay) {
    AudioSource& source = LoadSource({{"clip", Beep()}});
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnCreationWaitsUntilTheObjectIsFirstActive) {
    // The document is written out here because "active" belongs to the object, and Load takes
    // component fields alone.
    Json fields{{"type", "AudioSource"}, {"id", 2}, {"clip", Beep()}, {"playOnCreation", true}};
    const Json document{
        {"objects", {{{"id", 1}, {"name", "Later"}, {"active", false}, {"components", {fields}}}}}};
    engine::SceneObject* later =
        engine::Instantiate(engine::Template{"", "Later", "Later.test", document});
    ASSERT_NE(later, nullptr);
    AudioSource& waiting = *later->GetComponent<AudioSource>();
    EXPECT_FALSE(waiting.IsPlaying());
    later->SetActive(true);
    EXPECT_TRUE(waiting.IsPlaying());
}

TEST_F(AudioSourceTest, ReadsEveryFieldFromAFileWithTheVoicesLimits) {
    // Priority 300 and volume 1.5 lie outside the voice's ranges on purpose: they must read back
    // as the lowest priority and 1.0 instead of failing the load.
    AudioSource& source =
        LoadSource({{"clip", Beep()},
                    {"outputGroup", {{"asset", "audio/Test.mixer.json"}, {"group", "Master/SE"}}},
                    {"loop", true},
                    {"priority", 300},
                    {"volume", 1.5}});
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->Name(), "beep");
    ASSERT_NE(source.OutputGroup(), nullptr);
    EXPECT_EQ(source.OutputGroup()->Path(), "Master/SE");
    // Compares identity, not content: a separate load of the mixer must lead to the very group
    // object that the source holds.
    EXPECT_EQ(
        source.OutputGroup(),
        engine::Assets::Load<engine::AudioMixer>("audio/Test.mixer.json")->FindGroup("Master/SE"));
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnCreation());
    EXPECT_EQ(source.Priority(), engine::AudioVoice::kLowestPriority);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, DefaultsOfASourceAddedAtRunTime) {
    AudioSource& source = Create("Runtime").AddComponent<AudioSource>();
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_EQ(source.OutputGroup(), nullptr);
    EXPECT_FALSE(source.Loop());
    EXPECT_FALSE(source.PlayOnCreation());
    EXPECT_EQ(source.Priority(), engine::AudioVoice::kDefaultPriority);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "nothing to play without a clip";
}

TEST_F(AudioSourceTest, ALoopingSourceAddedAtRunTimeOutlastsItsClip) {
    AudioSource& source = Create("Runtime").AddComponent<AudioSource>();
    source.SetClip(engine::Assets::Load<engine::AudioClip>("sounds/beep.wav"));
    source.SetLoop(true);
    source.Play();
    // 17 frames are 0.34 s, three full passes of the clip and 0.04 s of the fourth.
    Frames(3 * kBeepFrames + 2);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    // With the loop off, the current pass still plays out. About 0.06 s of it is left, so five
    // more frames (0.1 s) are enough to end it.
    Frames(kBeepFrames);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FallsSilentWhenItsObjectIsSwitchedOffOrDestroyed) {
    AudioSource& switchedOff = LoadSource({{"clip", Beep()}, {"playOnCreation", true}});
    // Both documents use the same ids 1 and 2, and each load must still give its own object with
    // its own voice, hence the count of 2.
    AudioSource& destroyed = LoadSource({{"clip", Beep()}, {"playOnCreation", true}});
    EXPECT_EQ(engine::AudioSystem::Instance().PlayingVoiceCount(), 2);

    switchedOff.Owner().SetActive(false);
    EXPECT_FALSE(switchedOff.IsPlaying());
    // Switching off is checked at once, but destruction only after a frame has run. From then on
    // the test asks the system for its voice count and no longer touches the destroyed source.
    engine::Destroy(&destroyed.Owner());
    Frame();
    EXPECT_EQ(engine::AudioSystem::Instance().PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AClonePlaysTheSameClipIntoTheSameGroup) {
    engine::SceneObject* original =
        Load({{"clip", Beep()},
              {"outputGroup", {{"asset", "audio/Test.mixer.json"}, {"group", "Master/SE"}}},
              {"priority", 7}});
    ASSERT_NE(original, nullptr);
    // Instantiate given an object instead of a template makes the clone. Clip and group are then
    // compared by pointer, so the clone has to share them with the original.
    engine::SceneObject* clone = engine::Instantiate(*original);
    ASSERT_NE(clone, nullptr);
    const AudioSource& copy = *clone->GetComponent<AudioSource>();
    const AudioSource& source = *original->GetComponent<AudioSource>();
    EXPECT_EQ(copy.Clip(), source.Clip());
    EXPECT_EQ(copy.OutputGroup(), source.OutputGroup());
    EXPECT_EQ(copy.Priority(), 7);
}

TEST_F(AudioSourceTest, AGroupOfTheEnginesMixerNeedsNoMixerFile) {
    // Without an "asset" key, the group path is looked up in the audio system's current mixer. The
    // clone must end up with that same group although no file is named.
    AudioSource& source = LoadSource({{"outputGroup", {{"group", "Master/BGM"}}}});
    EXPECT_EQ(source.OutputGroup(),
              engine::AudioSystem::Instance().Mixer()->FindGroup("Master/BGM"));
    engine::SceneObject* clone = engine::Instantiate(source.Owner());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetComponent<AudioSource>()->OutputGroup(), source.OutputGroup());
}

// A broken reference fails the whole file, naming the field.
TEST_F(AudioSourceTest, ABadReferenceLoadsNothing) {
    // The expected text must appear in the log. "Master/BGM" does exist in the engine's own mixer,
    // so the unknown group case also shows that a reference naming a mixer file does not fall back
    // to that mixer.
    const struct {
        const char* name;
        Json fields;
        const char* expected;
    } cases[] = {
        {"missing clip", {{"clip", {{"asset", "sounds/none.wav"}}}}, "clip"},
        {"broken clip", {{"clip", {{"asset", "sounds/broken.wav"}}}}, "clip"},
        {"clip as text", {{"clip", "sounds/beep.wav"}}, "clip"},
        {"unknown group",
         {{"outputGroup", {{"asset", "audio/Test.mixer.json"}, {"group", "Master/BGM"}}}},
         "Master/BGM"},
        {"group without a path",
         {{"outputGroup", {{"asset", "audio/Test.mixer.json"}}}},
         "outputGroup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that a message logged by an earlier case cannot satisfy
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(Load(c.fields), nullptr);
        EXPECT_TRUE(log.Contains(c.expected));
        EXPECT_GE(log.ErrorCount(), 1);
    }
}

}  // namespace
