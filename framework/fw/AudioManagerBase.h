#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "framework/fw/ManagerBase.h"

namespace OrvFramework::Fw {

// The base of the audio manager: owns the mixer, finds its three channel groups and holds the
// master volume, a linear value that drives the mixer's master level in decibels.
class AudioManagerBase : public ManagerBase {
  public:
    static constexpr std::string_view kTypeName = "AudioManagerBase";

    enum class AudioChannel { Master = 0, Bgm = 1, Se = 2 };
    using MixerGroupMap = std::map<AudioChannel, std::shared_ptr<engine::AudioMixerGroup>>;

    // The exposed mixer parameter that holds the master level, in dB; read at start-up and
    // written by SetMasterVolume.
    static constexpr std::string_view kMasterLevelParameter = "MasterVolume";
    // The group path each channel looks for in the mixer.
    static std::string_view GroupPathOf(AudioChannel channel);

    // 20 x log10(volume), clamped to -80..0 dB; 0 and below give -80 dB.
    static float VolumeToLevel(float volume);
    // 10^(level / 20), not clamped.
    static float LevelToVolume(float levelDb);

    std::vector<ManagerType> GetInstanceTypes() override;
    // Finds the channel groups and reads the starting master volume back from the mixer.
    void Initialize(Context& context) override;
    void Fields(engine::FieldVisitor& visitor) override;

    // The linear master volume as stored, without asking the mixer.
    float MasterVolume() const { return masterVolume; }
    // Clamps to 0..1, stores it and sets the mixer's master level to VolumeToLevel of it.
    // A NaN is ignored with one error line.
    void SetMasterVolume(float value);

    // Every channel once Initialize has run; a channel whose path matched nothing holds null.
    const MixerGroupMap& MixerGroups() const { return mixerGroups; }
    const std::shared_ptr<engine::AudioMixer>& Mixer() const { return _mixer; }

  protected:
    MixerGroupMap mixerGroups;
    float masterVolume = 1.0f;

  private:
    void FindChannelGroups();
    float ReadMasterLevel() const;

    std::shared_ptr<engine::AudioMixer> _mixer;
};

}  // namespace OrvFramework::Fw
