/*
 * Resamples a clip to the output rate and adds it to a stereo block. The public methods lock the
 * audio system's mutex themselves, whereas MixInto, Advance and EndOrWrap take no lock and rely on
 * the caller holding it. Play sets the state that mixing consumes; MixInto or Advance then moves
 * the position forward, and EndOrWrap decides after a move whether the voice wraps or stops.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

constexpr std::int64_t kOutputRate = AudioSystem::kOutputRate;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

AudioVoice::AudioVoice(AudioSystem& system) : system_(system) {}

AudioVoice::~AudioVoice() {
    system_.Unregister(this);
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(system_.mutex_);
    clip_ = std::move(clip);
    playing_ = false;
    position_ = 0;
}

std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
    std::lock_guard lock(system_.mutex_);
    return clip_;
}

void AudioVoice::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    std::lock_guard lock(system_.mutex_);
    group_ = std::move(group);
}

std::shared_ptr<AudioMixerGroup> AudioVoice::OutputGroup() const {
    std::lock_guard lock(system_.mutex_);
    return group_;
}

void AudioVoice::SetLoop(bool loop) {
    std::lock_guard lock(system_.mutex_);
    loop_ = loop;
}

bool AudioVoice::Loop() const {
    std::lock_guard lock(system_.mutex_);
    return loop_;
}

void AudioVoice::SetPriority(int priority) {
    std::lock_guard lock(system_.mutex_);
    priority_ = std::clamp(priority, kHighestPriority, kLowestPriority);
}

int AudioVoice::Priority() const {
    std::lock_guard lock(system_.mutex_);
    return priority_;
}

void AudioVoice::SetVolume(float volume) {
    if (std::isnan(volume)) {
        return;
    }
    std::lock_guard lock(system_.mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioVoice::Volume() const {
    std::lock_guard lock(system_.mutex_);
    return volume_;
}

void AudioVoice::Play() {
    std::lock_guard lock(system_.mutex_);
    position_ = 0;
    // An empty clip must not start: its end would be 0, and a looping voice would then divide by
    // zero in EndOrWrap.
    playing_ = clip_ != nullptr && clip_->FrameCount() > 0;
    if (playing_) {
        startOrder_ = system_.NextStartOrder();
    }
}

void AudioVoice::Stop() {
    std::lock_guard lock(system_.mutex_);
    playing_ = false;
    position_ = 0;
}

bool AudioVoice::IsPlaying() const {
    std::lock_guard lock(system_.mutex_);
    return playing_;
}

double AudioVoice::PlaybackSeconds() const {
    std::lock_guard lock(system_.mutex_);
    if (clip_ == nullptr) {
        return 0.0;
    }
    // One second of output adds the clip's rate kOutputRate times, which is exactly this divisor,
    // so the result is 1.0.
    return static_cast<double>(position_) /
           (static_cast<double>(kOutputRate) * clip_->SampleRate());
}

void AudioVoice::EndOrWrap(std::int64_t end) {
    if (position_ < end) {
        return;
    }
    if (loop_) {
        // The remainder keeps the overshoot, so a loop stays in time: with an end of 100, position
        // 103 becomes 3. It also covers a block longer than several loops.
        position_ %= end;
    } else {
        // The position stays at or just past the end, so PlaybackSeconds reports the clip's length
        // until Play, Stop or SetClip resets it.
        playing_ = false;
    }
}

void AudioVoice::Advance(int frames) {
    // One jump lands where the same number of single steps in MixInto would, so a silent voice
    // keeps the same timeline.
    position_ += clip_->SampleRate() * static_cast<std::int64_t>(frames);
    EndOrWrap(clip_->FrameCount() * kOutputRate);
}

void AudioVoice::MixInto(float* out, int frames) {
    const float gain = volume_ * (group_ ? group_->ChainGain() : 1.0f);
    if (gain <= 0.0f) {
        Advance(frames);
        return;
    }
    const std::int64_t rate = clip_->SampleRate();
    const std::int64_t length = clip_->FrameCount();
    const std::int64_t end = length * kOutputRate;
    const int channels = clip_->Channels();
    const float* samples = clip_->Samples().data();
    // EndOrWrap clears playing_ at the end of a non-looping clip; the rest of the block is then
    // left as it was.
    for (int f = 0; f < frames && playing_; ++f) {
        // The quotient is the clip frame and the remainder the fraction towards the next one. At
        // half the output rate, successive output frames read clip frames 0, 0.5 and 1.
        const std::int64_t index = position_ / kOutputRate;
        const float t =
            static_cast<float>(position_ % kOutputRate) / static_cast<float>(kOutputRate);
        // Past the last frame the curve holds its value, or runs into the start of a loop.
        const std::int64_t next = index + 1 < length ? index + 1 : (loop_ ? 0 : index);
        const float* a = samples + index * channels;
        const float* b = samples + next * channels;
        const float left = Lerp(a[0], b[0], t);
        const float right = channels == 2 ? Lerp(a[1], b[1], t) : left;
        // Added, not assigned, so that voices sum in the same buffer.
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
        position_ += rate;
        EndOrWrap(end);
    }
}

}  // namespace engine
