#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Fields.h"

namespace engine {

// Clips are WAV files ("sounds/jump.wav"). A clip never changes once decoded, so the one
// loaded copy is shared by every user.
template <>
struct AssetTraits<AudioClip> {
    static constexpr std::string_view kKind = "audio clip";
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
};

// Mixers are described by `*.mixer.json` files:
//
//   { "groups": [ { "path": "Master", "levelDb": 0 },
//                 { "path": "Master/BGM", "levelDb": -6 },
//                 { "path": "Master/SE" } ],
//     "exposed": { "MasterVolume": "Master" } }
//
// "groups" lists full paths with an optional starting level (0 dB when absent; clamped to the
// group's range). A parent that is not listed is made at 0 dB. "exposed" maps each parameter
// name to the full path of the group whose level it reads and writes; it may be absent.
// A malformed path, a repeated path, a non-finite level or a parameter naming no group fails
// the whole file.
template <>
struct AssetTraits<AudioMixer> {
    static constexpr std::string_view kKind = "audio mixer";
    static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& file, std::string& error);
};

// The mixer description above, from JSON already parsed; null with `error` set when invalid.
std::shared_ptr<AudioMixer> MixerFromJson(const Json& document, std::string& error);

// A clip field is {"asset": "sounds/x.wav"} or null.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const Json& json, std::shared_ptr<const AudioClip>& value,
                     ReadContext& context);
    static Json Write(const std::shared_ptr<const AudioClip>& value, WriteContext& context);
};

// An output group field is {"asset": "audio/Main.mixer.json", "group": "Master/SE"}, a group of
// a mixer file by its full path, or {"group": "Master/SE"} for a group of the engine's own
// mixer (AudioSystem::Mixer()); null is no group. A group of a mixer that was made in code
// cannot be written to a file.
template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static void Read(const Json& json, std::shared_ptr<AudioMixerGroup>& value,
                     ReadContext& context);
    static Json Write(const std::shared_ptr<AudioMixerGroup>& value, WriteContext& context);
};

}  // namespace engine
