/*
 * Tests voices and the mix they feed: exact playing lengths, looping, resampling, choice by
 * priority, and the change of devices. Time advances either through Update, where the silent
 * device consumes frames, or through MixFrames, which returns the samples as well. Both move the
 * same playback position, so a test that uses both has to count the frames of both. Expected
 * values are worked out in device frames at 48000 Hz.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using audiotest::ConstantClip;
using audiotest::FramesAsSeconds;
using audiotest::MixFrames;
using engine::AudioVoice;

class VoicePlayback : public audiotest::AudioSystemTest {};

// Half a second at any clip rate is 24000 device frames: playing after 23999, stopped after one
// more.
TEST_F(VoicePlayback, PlaysForExactlyItsLengthThroughTheSilentDevice) {
    // Covers the device's own rate, one above it, and rates below it. 44100 and 22050 do not
    // divide 48000 evenly, so a rounded step per frame would show up as an end that is one frame
    // early or late.
    for (int rate : {48000, 44100, 24000, 22050, 96000}) {
        SCOPED_TRACE(rate);
        auto voice = PlayingVoice(ConstantClip(0.5f, rate, rate / 2));
        ASSERT_TRUE(voice->IsPlaying());
        Audio().Update(FramesAsSeconds(23999));
        EXPECT_TRUE(voice->IsPlaying());
        Audio().Update(FramesAsSeconds(1));
        EXPECT_FALSE(voice->IsPlaying());
        Audio().Reset();
    }
}

TEST_F(VoicePlayback, EndsInTheFrameItsLengthIsReached) {
    auto voice = PlayingVoice(ConstantClip(0.5f, 44100, 22050));
    int frames = 0;
    // The cap of 100 ends the loop even if the voice never stops.
    while (voice->IsPlaying() && frames < 100) {
        Audio().Update(1.0f / 60.0f);
        ++frames;
    }
    // One step of 1/60 s is 800 device frames, and 30 x 800 = 24000, the half second of the clip.
    EXPECT_EQ(frames, 30);
    // An exact count shows that rounding 1/60 s to a float neither loses nor adds a frame over the
    // 30 steps. The cast to a reference throws if another device is in use.
    EXPECT_EQ(dynamic_cast<const engine::SilentAudioDevice&>(Audio().Device()).FramesConsumed(),
              24000);
}

TEST_F(VoicePlayback, LoopingVoiceKeepsPlayingUntilTheLoopIsSwitchedOff) {
    auto voice = PlayingVoice(ConstantClip(0.5f, 48000, 4800));
    voice->SetLoop(true);
    // 49200 frames are ten full passes plus 1200 frames, and 1200 / 48000 is the 0.025 s expected
    // below.
    Audio().Update(FramesAsSeconds(10 * 4800 + 1200));
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_DOUBLE_EQ(voice->PlaybackSeconds(), 0.025);
    EXPECT_NEAR(MixFrames(1)[0], 0.5f, 1e-6f);

    voice->SetLoop(false);
    // MixFrames(1) above has already moved the voice to frame 1201. These 3598 frames bring it to
    // 4799, one short of the end, so the next single frame finishes it.
    Audio().Update(FramesAsSeconds(4800 - 1200 - 2));
    EXPECT_TRUE(voice->IsPlaying());
    Audio().Update(FramesAsSeconds(1));
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(VoicePlayback, StopSilencesAtOnceAndPlayStartsAgainFromTheBeginning) {
    auto voice = PlayingVoice(ConstantClip(0.5f, 48000, 4800));
    Audio().Update(FramesAsSeconds(3000));
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->PlaybackSeconds(), 0.0);
    // 16 stereo frames are 32 values, and they must be exactly zero: no tail is heard after Stop.
    EXPECT_EQ(MixFrames(16), std::vector<float>(32, 0.0f));

    voice->Play();
    // 4799 frames fit only if Play began at 0 again; going on from frame 3000 would have ended the
    // voice after 1800.
    Audio().Update(FramesAsSeconds(4799));
    EXPECT_TRUE(voice->IsPlaying());
    voice->Play();  // restarts while playing
    Audio().Update(FramesAsSeconds(4799));
    EXPECT_TRUE(voice->IsPlaying());
    Audio().Update(FramesAsSeconds(1));
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(VoicePlayback, NeedsAClipAndStopsWhenTheClipChanges) {
    auto voice = Audio().CreateVoice();
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());
    // A clip with no frames may be set, but Play on it must not leave the voice playing.
    voice->SetClip(ConstantClip(0.5f, 48000, 0));
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());

    voice->SetClip(ConstantClip(0.5f, 48000, 100));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    // The new clip has the same length and format, so it is the change itself that stops the
    // voice.
    voice->SetClip(ConstantClip(0.25f, 48000, 100));
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(VoicePlayback, DestroyedVoiceLeavesTheMixAtOnce) {
    // The clip lasts a full second, so the voice cannot drop out by reaching its end.
    auto voice = PlayingVoice(ConstantClip(0.5f, 48000, 48000));
    EXPECT_EQ(Audio().PlayingVoiceCount(), 1);
    voice.reset();
    EXPECT_EQ(Audio().PlayingVoiceCount(), 0);
    EXPECT_EQ(MixFrames(4), std::vector<float>(8, 0.0f));
}

TEST_F(VoicePlayback, ResetStopsEveryVoiceButKeepsThemUsable) {
    auto voice = PlayingVoice(ConstantClip(0.5f, 48000, 48000));
    voice->SetLoop(true);
    Audio().Reset();
    EXPECT_FALSE(voice->IsPlaying());
    // No clip is set again here: the voice keeps its clip through the reset, and Play alone makes
    // it heard.
    voice->Play();
    EXPECT_NEAR(MixFrames(1)[0], 0.5f, 1e-6f);
}

TEST_F(VoicePlayback, SettingsAreClamped) {
    auto voice = Audio().CreateVoice();
    EXPECT_EQ(voice->Priority(), AudioVoice::kDefaultPriority);
    EXPECT_EQ(voice->Volume(), 1.0f);
    // Priority is held within 0 to 256 and volume within 0 to 1; the third case lies inside both
    // ranges and passes unchanged.
    const struct {
        int priority;
        int priorityRead;
        float volume;
        float volumeRead;
    } cases[] = {{-5, 0, -0.5f, 0.0f}, {300, 256, 1.5f, 1.0f}, {130, 130, 0.25f, 0.25f}};
    for (const auto& c : cases) {
        voice->SetPriority(c.priority);
        voice->SetVolume(c.volume);
        EXPECT_EQ(voice->Priority(), c.priorityRead);
        EXPECT_EQ(voice->Volume(), c.volumeRead);
    }
    // NaN is ignored and the volume keeps its last value. That is the 0.25 of the last case above,
    // so the order of the cases matters here.
    voice->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(voice->Volume(), 0.25f);
}

class VoiceResampling : public audiotest::AudioSystemTest {};

// A 24000 Hz clip at the 48000 Hz device: every other output frame lies halfway between two
// clip frames; after the last frame the curve holds its value.
TEST_F(VoiceResampling, InterpolatesLinearlyBetweenClipFrames) {
    auto mono = PlayingVoice(audiotest::ClipOf(24000, 1, {0.0f, 1.0f, 0.5f}));
    // Each output frame moves half a clip frame: positions 0, 0.5, 1, 1.5, 2 and 2.5. Position 1.5
    // gives (1.0 + 0.5) / 2 = 0.75, and 2.5 holds the last 0.5. The seventh frame is past the end,
    // so it is silent and the voice has stopped.
    const std::vector<float> monoOut = MixFrames(7);
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 0.75f, 0.5f, 0.5f, 0.0f};
    for (std::size_t f = 0; f < expected.size(); ++f) {
        // A mono clip goes to left and right at the same level.
        EXPECT_FLOAT_EQ(monoOut[2 * f], expected[f]) << f;
        EXPECT_FLOAT_EQ(monoOut[2 * f + 1], expected[f]) << f;
    }
    EXPECT_FALSE(mono->IsPlaying());
}

TEST_F(VoiceResampling, KeepsStereoChannelsApartAndLoopsIntoTheStart) {
    auto stereo = PlayingVoice(audiotest::ClipOf(24000, 2, {0.2f, -0.2f, 0.6f, -0.6f}));
    stereo->SetLoop(true);
    const std::vector<float> out = MixFrames(5);
    // The fourth frame is at position 1.5, between the last clip frame and the first: (0.6 + 0.2)
    // / 2 = 0.4. Without a loop it would hold 0.6. The fifth is back at the start.
    const std::vector<float> expected = {0.2f,  -0.2f, 0.4f,  -0.4f, 0.6f,
                                         -0.6f, 0.4f,  -0.4f, 0.2f,  -0.2f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    }
}

class VoicePriority : public audiotest::AudioSystemTest {};

TEST_F(VoicePriority, OnlyTheMostImportantVoicesAreHeardWithinTheLimit) {
    Audio().SetMaxAudibleVoices(2);
    // The levels 0.01, 0.1, 0.2 and 0.4 give a different sum for each pair, so one mixed sample
    // tells which two voices are heard.
    auto background = PlayingVoice(ConstantClip(0.01f, 48000, 48000));
    background->SetPriority(200);
    auto important = PlayingVoice(ConstantClip(0.1f, 48000, 48000));
    important->SetPriority(0);
    auto first = PlayingVoice(ConstantClip(0.2f, 48000, 48000));
    auto second = PlayingVoice(ConstantClip(0.4f, 48000, 48000));  // same priority, later

    // A lower number is more important, so priority 0 is heard first. The two voices at the
    // default priority tie for the remaining place, and the earlier one gets it.
    EXPECT_NEAR(MixFrames(1)[0], 0.1f + 0.2f, 1e-6f);
    important->Stop();
    EXPECT_NEAR(MixFrames(1)[0], 0.2f + 0.4f, 1e-6f);
    // 250 ranks behind the background's 200, so the background voice takes the second place.
    first->SetPriority(250);
    EXPECT_NEAR(MixFrames(1)[0], 0.4f + 0.01f, 1e-6f);
    // Voices left out by the limit still count as playing.
    EXPECT_EQ(Audio().PlayingVoiceCount(), 3);
}

TEST_F(VoicePriority, AVoiceThatIsNotHeardStillEndsOnTime) {
    Audio().SetMaxAudibleVoices(1);
    auto loud = PlayingVoice(ConstantClip(0.3f, 48000, 48000));
    loud->SetPriority(0);
    // 2400 frames at 24000 Hz last 0.1 s, which is 4800 device frames. The voice must use them up
    // although the limit of one leaves it unheard.
    auto culled = PlayingVoice(ConstantClip(0.5f, 24000, 2400));
    Audio().Update(FramesAsSeconds(4799));
    EXPECT_TRUE(culled->IsPlaying());
    Audio().Update(FramesAsSeconds(1));
    EXPECT_FALSE(culled->IsPlaying());
    // The place is free now, yet the mix stays silent, because the unheard voice has already
    // ended.
    loud->Stop();
    EXPECT_EQ(MixFrames(2), std::vector<float>(4, 0.0f));
}

class AudioDevices : public audiotest::AudioSystemTest {};

TEST_F(AudioDevices, TheHostsDeviceIsUsedAndEachClosesBeforeTheNextOpens) {
    std::vector<std::string> notes;
    // The devices write into notes by reference. StopDevice below destroys the last of them while
    // notes still exists.
    const engine::AudioDeviceFactory open = [&notes](engine::AudioSystem&) {
        return std::make_unique<audiotest::NotedDevice>(notes);
    };
    Audio().StartDevice(open);
    EXPECT_EQ(Audio().Device().Name(), "noted");
    Audio().StartDevice(open);
    Audio().StopDevice();
    // The old device is gone before the factory runs again; opening first would give "open",
    // "open", "close", "close".
    EXPECT_EQ(notes, (std::vector<std::string>{"open", "close", "open", "close"}));
    EXPECT_TRUE(Audio().Device().IsSilent());

    // A factory may return null, and the system then uses the silent device.
    Audio().StartDevice(
        [](engine::AudioSystem&) { return std::unique_ptr<engine::AudioDevice>(); });
    EXPECT_EQ(Audio().Device().Name(), "silent") << "a factory that opens nothing";
}

TEST_F(AudioDevices, StartWithoutADeviceUsesTheSilentOneQuietly) {
    engine::LogCapture capture;
    Audio().StartDevice({});
    EXPECT_TRUE(Audio().Device().IsSilent());
    EXPECT_EQ(Audio().Device().Name(), "silent");
    EXPECT_TRUE(capture.Lines().empty());

    auto voice = PlayingVoice(ConstantClip(0.5f, 48000, 480));
    // Steps of zero, below zero and NaN must not move time. The clip is 480 frames, exactly the
    // 0.01 s of the valid update that follows.
    for (float step : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Audio().Update(step);
    }
    EXPECT_TRUE(voice->IsPlaying());
    Audio().Update(0.01f);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioDevices, ResetPutsBackTheDefaultMixerAndVoiceLimit) {
    Audio().SetMixer(std::make_shared<engine::AudioMixer>(
        std::vector<std::string>{"Only"}, std::vector<engine::AudioMixerParameter>{}));
    Audio().SetMaxAudibleVoices(1);
    ASSERT_NE(Audio().Mixer()->FindGroup("Only"), nullptr);
    Audio().Reset();
    EXPECT_EQ(Audio().Mixer()->FindGroup("Only"), nullptr);
    EXPECT_NE(Audio().Mixer()->FindGroup("Master/SE"), nullptr);
    EXPECT_EQ(Audio().MaxAudibleVoices(), engine::AudioSystem::kDefaultMaxAudibleVoices);
    // Setting null brings back the default mixer, so there is still one to look groups up in.
    Audio().SetMixer(nullptr);
    EXPECT_NE(Audio().Mixer()->FindGroup("Master/BGM"), nullptr);
}

}  // namespace
