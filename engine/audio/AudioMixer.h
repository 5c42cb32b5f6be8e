#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A level that callers reach by name instead of by group, e.g. "MasterVolume".
struct AudioMixerParameter {
    std::string name;
    std::string groupPath;
};

// A tree of groups addressed by path, with exposed level parameters. Its shape is fixed at
// construction (it is an asset); only the levels change afterwards, and they may be read
// from the audio thread, so a mixer is safe to use from both threads.
class AudioMixer {
  public:
    // Groups from their full paths ("Master", "Master/BGM"); a missing parent is created,
    // a repeated path is ignored, and a malformed one (empty, or with an empty segment) is
    // skipped with an error line. A parameter whose name repeats or whose group does not
    // exist is skipped with an error line. Every group starts at 0 dB.
    AudioMixer(const std::vector<std::string>& groupPaths,
               const std::vector<AudioMixerParameter>& parameters);

    // "Master", "Master/BGM", "Master/SE", with "MasterVolume" bound to "Master".
    static std::shared_ptr<AudioMixer> CreateDefault();

    // Every group, parents before their children, siblings in the order they were listed.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // The group at exactly this full path, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;

    // The groups that match a path, in the order of Groups(). A group matches when the path
    // names it or one of its ancestors, either in full or by its last whole segments: in the
    // default mixer "Master" gives all three groups, "Master/SE" and "SE" give the SE group,
    // "E" gives none. An empty path gives every group. Case-sensitive.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

    // Sets the level, in dB, of the group bound to an exposed parameter (clamped like
    // AudioMixerGroup::SetVolumeDb). False for an unknown name or a NaN level.
    bool SetFloat(std::string_view name, float db);
    // Reads the level of the group bound to an exposed parameter. False, leaving `out`
    // untouched, for an unknown name.
    bool GetFloat(std::string_view name, float& out) const;

    std::vector<std::string> ParameterNames() const;

  private:
    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };

    void AddGroupPath(const std::string& path);
    void AddParameter(const AudioMixerParameter& parameter);
    void OrderParentsFirst();
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
