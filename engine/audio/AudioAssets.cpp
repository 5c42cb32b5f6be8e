/*
 * Loads audio clips and mixers for the asset cache and converts clip and mixer group references to
 * and from JSON fields. A mixer document is validated in full before the mixer is built, and a
 * mixer that loads from a file is also remembered in a process-wide list of weak pointers. Writing
 * a group searches that list by identity to find the owning file, then falls back to the engine's
 * own mixer. Loaders report failure as a null pointer plus an error text, while the field codecs
 * throw FieldError or use ThrowFieldType.
 */
#include "engine/audio/AudioAssets.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/JsonFile.h"

namespace engine {
namespace {

// Mixers loaded from files, so that a group can be written back as the file it came from.
std::vector<std::weak_ptr<AudioMixer>>& LoadedMixers() {
    static std::vector<std::weak_ptr<AudioMixer>> mixers;
    return mixers;
}

// Expired entries are dropped on each load, so released mixers do not pile up. The weak pointers
// never keep a mixer alive.
void RememberLoadedMixer(const std::shared_ptr<AudioMixer>& mixer) {
    auto& mixers = LoadedMixers();
    std::erase_if(mixers, [](const auto& weak) { return weak.expired(); });
    mixers.push_back(mixer);
}

// Compares addresses, not paths, because two mixers can each have a group with the same path.
bool OwnsGroup(const AudioMixer& mixer, const AudioMixerGroup* group) {
    const auto& groups = mixer.Groups();
    return std::any_of(groups.begin(), groups.end(),
                       [&](const auto& candidate) { return candidate.get() == group; });
}

// Accepts "Music/Combat"; rejects "", "/Music", "Music/" and "Music//Combat", which would all
// contain an empty segment.
bool IsWellFormedGroupPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' &&
           path.find("//") == std::string_view::npos;
}

struct GroupEntry {
    std::string path;
    float levelDb = 0.0f;
};

// Appends to the output in document order. On false it may already hold the entries before the bad
// one, so the caller must discard it.
bool ReadGroupEntries(const Json& document, std::vector<GroupEntry>& out, std::string& error) {
    const auto groups = document.find("groups");
    if (groups == document.end() || !groups->is_array()) {
        error = "\"groups\" must be a list of {\"path\", \"levelDb\"}";
        return false;
    }
    std::set<std::string, std::less<>> seen;
    for (const Json& item : *groups) {
        const auto path = item.is_object() ? item.find("path") : item.end();
        if (!item.is_object() || path == item.end() || !path->is_string()) {
            error = "each group needs a \"path\" text";
            return false;
        }
        GroupEntry entry{path->get<std::string>()};
        if (!IsWellFormedGroupPath(entry.path)) {
            error = fmt::format("malformed group path \"{}\"", entry.path);
            return false;
        }
        // The insert reports false when the path is already in the set, so a repeated path fails
        // here instead of one level silently replacing another.
        if (!seen.insert(entry.path).second) {
            error = fmt::format("group \"{}\" is listed twice", entry.path);
            return false;
        }
        // A group without "levelDb" keeps the 0.0 default from GroupEntry.
        if (const auto level = item.find("levelDb"); level != item.end()) {
            if (!level->is_number() || !std::isfinite(level->get<double>())) {
                error =
                    fmt::format("group \"{}\": \"levelDb\" must be a finite number", entry.path);
                return false;
            }
            entry.levelDb = level->get<float>();
        }
        out.push_back(std::move(entry));
    }
    return true;
}

// Unlike "groups", "exposed" may be absent. Only the shape is checked here; MixerFromJson checks
// that each path names a listed group.
bool ReadExposedParameters(const Json& document, std::vector<AudioMixerParameter>& out,
                           std::string& error) {
    const auto exposed = document.find("exposed");
    if (exposed == document.end()) {
        return true;
    }
    if (!exposed->is_object()) {
        error = "\"exposed\" must map parameter names to group paths";
        return false;
    }
    for (const auto& [name, path] : exposed->items()) {
        if (name.empty() || !path.is_string()) {
            error = fmt::format("exposed parameter \"{}\" must name a group path", name);
            return false;
        }
        out.push_back(AudioMixerParameter{name, path.get<std::string>()});
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::Load(const std::filesystem::path& file,
                                                        std::string& error) {
    AudioClipResult result = AudioClip::LoadWav(file);
    if (!result) {
        error = std::move(result.error);
        return nullptr;
    }
    // A clip has no mutating operation; the non-const pointer only satisfies the asset cache.
    return std::const_pointer_cast<AudioClip>(result.clip);
}

// Returns null with the reason in the error text, which names no file; the file loader adds that.
// A mixer built by calling this directly is not remembered, so its groups cannot be written with
// an asset address by way of the list.
std::shared_ptr<AudioMixer> MixerFromJson(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a mixer description must be an object with \"groups\"";
        return nullptr;
    }
    std::vector<GroupEntry> groups;
    std::vector<AudioMixerParameter> parameters;
    if (!ReadGroupEntries(document, groups, error) ||
        !ReadExposedParameters(document, parameters, error)) {
        return nullptr;
    }
    std::vector<std::string> paths;
    paths.reserve(groups.size());
    for (const GroupEntry& group : groups) {
        paths.push_back(group.path);
    }
    // Checked here, so that the mixer never has to skip a parameter with a log line of its own.
    const AudioMixer probe(paths, {});
    // With only "Sfx" listed, an exposed "musicVolume" mapped to "Music" is not found in the probe
    // and fails the load before the real mixer exists.
    for (const AudioMixerParameter& parameter : parameters) {
        if (probe.FindGroup(parameter.groupPath) == nullptr) {
            error = fmt::format("exposed parameter \"{}\" names unknown group \"{}\"",
                                parameter.name, parameter.groupPath);
            return nullptr;
        }
    }
    auto mixer = std::make_shared<AudioMixer>(paths, parameters);
    // The constructor receives only paths, so levels are applied afterwards. The lookup result is
    // used without a null test, which relies on the mixer having a group for every path it was
    // given.
    for (const GroupEntry& group : groups) {
        mixer->FindGroup(group.path)->SetVolumeDb(group.levelDb);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AssetTraits<AudioMixer>::Load(const std::filesystem::path& file,
                                                          std::string& error) {
    const std::optional<Json> document = ReadJsonFile(file, error);
    if (!document) {
        return nullptr;
    }
    std::shared_ptr<AudioMixer> mixer = MixerFromJson(*document, error);
    if (mixer == nullptr) {
        // Only description errors get the file prefix here; a failure from ReadJsonFile is passed
        // on as it stands.
        error = fmt::format("{}: {}", file.string(), error);
        return nullptr;
    }
    RememberLoadedMixer(mixer);
    return mixer;
}

// Reads through the codec for the non-const pointer into a local, so the field keeps its old value
// if that codec throws.
void FieldCodec<std::shared_ptr<const AudioClip>>::Read(const Json& json,
                                                        std::shared_ptr<const AudioClip>& value,
                                                        ReadContext& context) {
    std::shared_ptr<AudioClip> clip;
    FieldCodec<std::shared_ptr<AudioClip>>::Read(json, clip, context);
    value = std::move(clip);
}

Json FieldCodec<std::shared_ptr<const AudioClip>>::Write(
    const std::shared_ptr<const AudioClip>& value, WriteContext&) {
    if (value == nullptr) {
        return nullptr;
    }
    const std::string address = Assets::AddressOf(value.get());
    // An empty address means the asset cache cannot name this clip, so there is nothing a later
    // read could load.
    if (address.empty()) {
        throw FieldError("the clip \"" + value->Name() + "\" was made in code and has no file");
    }
    return Json{{"asset", address}};
}

// JSON null clears the field. {"group": "Music"} looks in the engine's mixer, while adding "asset"
// looks in that mixer file instead.
void FieldCodec<std::shared_ptr<AudioMixerGroup>>::Read(const Json& json,
                                                        std::shared_ptr<AudioMixerGroup>& value,
                                                        ReadContext&) {
    constexpr std::string_view kShape = "{\"asset\": mixer, \"group\": path} or null";
    if (json.is_null()) {
        value = nullptr;
        return;
    }
    const auto group = json.is_object() ? json.find("group") : json.end();
    if (!json.is_object() || group == json.end() || !group->is_string()) {
        detail::ThrowFieldType(json, kShape);
    }
    std::shared_ptr<AudioMixer> mixer = AudioSystem::Instance().Mixer();
    std::string mixerName = "the engine's mixer";
    if (json.contains("asset")) {
        const std::string address = detail::ReadAssetAddress(json, kShape);
        mixer = Assets::Load<AudioMixer>(address);
        if (mixer == nullptr) {
            throw FieldError("cannot load audio mixer \"" + address + "\"");
        }
        mixerName = "\"" + address + "\"";
    }
    // The field is assigned before the check, so an unknown group leaves it null when the error is
    // thrown; the earlier errors leave it untouched.
    value = mixer->FindGroup(group->get<std::string>());
    if (value == nullptr) {
        throw FieldError(
            fmt::format("{} has no group \"{}\"", mixerName, group->get<std::string>()));
    }
}

Json FieldCodec<std::shared_ptr<AudioMixerGroup>>::Write(
    const std::shared_ptr<AudioMixerGroup>& value, WriteContext&) {
    if (value == nullptr) {
        return nullptr;
    }
    // Loaded mixers are tried before the engine's mixer, so if the engine is using a mixer that
    // came from a file, its groups are still written with that file's address. A mixer without an
    // address is passed over.
    for (const auto& weak : LoadedMixers()) {
        const std::shared_ptr<AudioMixer> mixer = weak.lock();
        if (mixer != nullptr && OwnsGroup(*mixer, value.get())) {
            const std::string address = Assets::AddressOf(mixer.get());
            if (!address.empty()) {
                return Json{{"asset", address}, {"group", value->Path()}};
            }
        }
    }
    // Leaving out "asset" makes Read resolve the path against whichever mixer the engine holds at
    // that time.
    if (OwnsGroup(*AudioSystem::Instance().Mixer(), value.get())) {
        return Json{{"group", value->Path()}};
    }
    throw FieldError("the group \"" + value->Path() + "\" belongs to a mixer made in code");
}

}  // namespace engine
