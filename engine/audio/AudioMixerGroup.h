#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

// One group of a mixer, addressed by its path ("Master/SE"). Its level in dB applies to
// everything routed into it and into its descendants. The level is atomic because the
// audio thread reads it while the main thread sets it; the tree itself never changes.
class AudioMixerGroup {
  public:
    AudioMixerGroup(std::string path, std::shared_ptr<const AudioMixerGroup> parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    // The last segment of the path.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Null for a root group.
    const AudioMixerGroup* Parent() const { return parent_.get(); }

    float VolumeDb() const { return volumeDb_.load(std::memory_order_relaxed); }
    // Clamped to AudioLevels::kSilenceDb..kMaxDb; a NaN is ignored.
    void SetVolumeDb(float db);

    // The linear gain of this group and all its ancestors: their levels summed in dB, then
    // converted; 0 when any of them, or their sum, is at or below the silence floor.
    float ChainGain() const;

  private:
    std::string path_;
    std::string name_;
    // Children keep their ancestors alive, so a voice that holds its output group keeps a
    // complete chain even after the mixer is replaced.
    std::shared_ptr<const AudioMixerGroup> parent_;
    std::atomic<float> volumeDb_{0.0f};
};

}  // namespace engine
