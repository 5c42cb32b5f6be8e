/*
 * Keeps a linear master volume in step with a mixer's decibel level and looks up the mixer group
 * of each channel. Initialize fills the group map and takes the starting volume from the mixer;
 * after that the stored volume leads, and SetMasterVolume pushes it to the mixer. Without a mixer
 * the volume is still stored and the map holds null groups.
 */
#include "framework/fw/AudioManagerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioLevels.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace OrvFramework::Fw {
namespace {

constexpr float kMinLevelDb = engine::AudioLevels::kSilenceDb;
constexpr float kMaxLevelDb = 0.0f;
// FindChannelGroups walks this list, so a channel added to the enum needs an entry here and a path
// in GroupPathOf.
constexpr AudioManagerBase::AudioChannel kChannels[] = {AudioManagerBase::AudioChannel::Master,
                                                        AudioManagerBase::AudioChannel::Bgm,
                                                        AudioManagerBase::AudioChannel::Se};

}  // namespace

std::string_view AudioManagerBase::GroupPathOf(AudioChannel channel) {
    switch (channel) {
        case AudioChannel::Master:
            return "Master";
        case AudioChannel::Bgm:
            return "Master/BGM";
        case AudioChannel::Se:
            return "Master/SE";
    }
    return {};
}

float AudioManagerBase::VolumeToLevel(float volume) {
    // Written so that 0, negatives and NaN all reach the floor instead of log10's -inf or NaN.
    if (!(volume > 0.0f)) {
        return kMinLevelDb;
    }
    // 0.5 gives about -6.02 dB; 0.00001 would be -100 dB and is raised to the floor; 2 would be
    // +6.02 dB and is cut to 0.
    return std::clamp(20.0f * std::log10(volume), kMinLevelDb, kMaxLevelDb);
}

// The -80 dB floor comes back as 0.0001, not 0, so a volume of 0 does not survive the round trip.
float AudioManagerBase::LevelToVolume(float levelDb) {
    return std::pow(10.0f, levelDb / 20.0f);
}

std::vector<ManagerType> AudioManagerBase::GetInstanceTypes() {
    // Lookup goes by exact type, so this entry is what lets GetManager<AudioManagerBase> find a
    // derived manager.
    return {ManagerType::Of<AudioManagerBase>()};
}

void AudioManagerBase::Fields(engine::FieldVisitor& visitor) {
    visitor("_mixer", _mixer);
}

void AudioManagerBase::Initialize(Context&) {
    if (_mixer == nullptr) {
        engine::Log::Error("the audio manager has no mixer; it plays without mixer groups",
                           Owner().Name());
    }
    FindChannelGroups();
    masterVolume = LevelToVolume(ReadMasterLevel());
}

void AudioManagerBase::FindChannelGroups() {
    // Emptied first because emplace keeps an existing entry, which would leave old groups in place
    // on a second run.
    mixerGroups = MixerGroupMap{};
    for (AudioChannel channel : kChannels) {
        std::shared_ptr<engine::AudioMixerGroup> group;
        if (_mixer != nullptr) {
            const auto matches = _mixer->FindMatchingGroups(GroupPathOf(channel));
            if (!matches.empty()) {
                group = matches.front();
            }
        }
        mixerGroups.emplace(channel, std::move(group));
    }
}

float AudioManagerBase::ReadMasterLevel() const {
    float level = 0.0f;
    if (_mixer != nullptr && !_mixer->GetFloat(kMasterLevelParameter, level)) {
        level = 0.0f;
    }
    return level;
}

void AudioManagerBase::SetMasterVolume(float value) {
    // Has to precede the clamp, whose comparisons are false for NaN and would let it through into
    // masterVolume.
    if (std::isnan(value)) {
        engine::Log::Error("a master volume that is not a number is ignored", Owner().Name());
        return;
    }
    masterVolume = std::clamp(value, 0.0f, 1.0f);
    if (_mixer != nullptr) {
        _mixer->SetFloat(kMasterLevelParameter, VolumeToLevel(masterVolume));
    }
}

}  // namespace OrvFramework::Fw
