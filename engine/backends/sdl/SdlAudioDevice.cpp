#include "engine/backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// About 21 ms at 48000 Hz: short enough for sound effects, long enough not to starve.
constexpr Uint16 kBufferFrames = 1024;

void FillBuffer(void* userdata, Uint8* stream, int byteCount) {
    auto& system = *static_cast<AudioSystem*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = byteCount / static_cast<int>(sizeof(float) * AudioSystem::kOutputChannels);
    system.Mix(out, frames);
    // Loud overlaps would wrap or crackle in some drivers' float conversion; clip them here.
    std::for_each(out, out + static_cast<std::ptrdiff_t>(frames) * AudioSystem::kOutputChannels,
                  [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioSystem& system, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSystem::kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioSystem::kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &FillBuffer;
    wanted.userdata = &system;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts from our format when the hardware differs.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<SdlAudioDevice> device(
        new SdlAudioDevice(id, std::string("sdl:") + (driver != nullptr ? driver : "?")));
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t deviceId, std::string name)
    : deviceId_(deviceId), name_(std::move(name)) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(deviceId_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
