/*
 * Builds a tree of groups from path strings and gives access to it by full path, by partial path
 * or by exposed parameter name. The constructor adds the groups, sorts them, and then binds the
 * parameters, which can only refer to groups that exist by then. Lookups are linear scans over the
 * two vectors, which are not changed after construction. Level calls go from the parameter name to
 * its group, which stores the value.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The empty test comes first because front() and back() need at least one character. "Master//BGM"
// and "Master/" both fail.
bool IsWellFormedPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' &&
           path.find("//") == std::string_view::npos;
}

// True when `query` is the whole of `path` or its last whole segments.
bool EndsWithSegments(std::string_view path, std::string_view query) {
    // The size test comes first, since the unsigned subtraction would wrap for a query longer than
    // the path.
    if (path.size() < query.size() || path.substr(path.size() - query.size()) != query) {
        return false;
    }
    // For "Master/SE", the query "SE" looks at index 9 - 2 - 1 = 6, a '/', and matches; "E" looks
    // at index 7, an 'S', and does not. Equal sizes are accepted first, as there is no character
    // before the match.
    return path.size() == query.size() || path[path.size() - query.size() - 1] == '/';
}

// Walking up the parents is what makes a query for one group also return everything below it.
bool MatchesSelfOrAncestor(const AudioMixerGroup& group, std::string_view query) {
    for (const AudioMixerGroup* g = &group; g != nullptr; g = g->Parent()) {
        if (EndsWithSegments(g->Path(), query)) {
            return true;
        }
    }
    return false;
}

}  // namespace

AudioMixer::AudioMixer(const std::vector<std::string>& groupPaths,
                       const std::vector<AudioMixerParameter>& parameters) {
    for (const std::string& path : groupPaths) {
        AddGroupPath(path);
    }
    OrderParentsFirst();
    for (const AudioMixerParameter& parameter : parameters) {
        AddParameter(parameter);
    }
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    return std::make_shared<AudioMixer>(
        std::vector<std::string>{"Master", "Master/BGM", "Master/SE"},
        std::vector<AudioMixerParameter>{{"MasterVolume", "Master"}});
}

void AudioMixer::AddGroupPath(const std::string& path) {
    if (!IsWellFormedPath(path)) {
        Log::Error(fmt::format("audio mixer: malformed group path '{}'", path));
        return;
    }
    std::shared_ptr<AudioMixerGroup> parent;
    std::size_t end = 0;
    // "Master/BGM" takes two rounds: the slash at 6 gives the prefix "Master", then npos makes
    // substr return the whole path. Existing prefixes are reused as parents, so a repeated path
    // adds nothing.
    while (end != std::string::npos) {
        end = path.find('/', end + 1);
        const std::string prefix = path.substr(0, end);
        std::shared_ptr<AudioMixerGroup> group = FindGroup(prefix);
        if (!group) {
            group = std::make_shared<AudioMixerGroup>(prefix, parent);
            groups_.push_back(group);
        }
        parent = std::move(group);
    }
}

// Adding "A/B", "C" and "A/D" leaves groups_ as A, A/B, C, A/D; the depth-first walk turns that
// into A, A/B, A/D, C.
void AudioMixer::OrderParentsFirst() {
    std::vector<std::shared_ptr<AudioMixerGroup>> ordered;
    ordered.reserve(groups_.size());
    // The lambda receives itself as an argument because it has no name of its own to recurse
    // through.
    auto visit = [&](auto& self, const AudioMixerGroup* parent) -> void {
        for (const auto& group : groups_) {
            if (group->Parent() == parent) {
                ordered.push_back(group);
                self(self, group.get());
            }
        }
    };
    visit(visit, nullptr);
    groups_ = std::move(ordered);
}

void AudioMixer::AddParameter(const AudioMixerParameter& parameter) {
    // The first binding of a name wins; a later one is logged and dropped.
    if (FindParameter(parameter.name) != nullptr) {
        Log::Error(fmt::format("audio mixer: parameter '{}' is exposed twice", parameter.name));
        return;
    }
    std::shared_ptr<AudioMixerGroup> group = FindGroup(parameter.groupPath);
    if (!group) {
        Log::Error(fmt::format("audio mixer: parameter '{}' names unknown group '{}'",
                               parameter.name, parameter.groupPath));
        return;
    }
    parameters_.push_back(Parameter{parameter.name, std::move(group)});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    const auto it = std::find_if(groups_.begin(), groups_.end(),
                                 [&](const auto& group) { return group->Path() == path; });
    return it == groups_.end() ? nullptr : *it;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view path) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> matches;
    for (const auto& group : groups_) {
        if (path.empty() || MatchesSelfOrAncestor(*group, path)) {
            matches.push_back(group);
        }
    }
    return matches;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    const Parameter* parameter = FindParameter(name);
    // NaN is refused here so that the caller gets false; SetVolumeDb would drop it without a sign.
    if (parameter == nullptr || std::isnan(db)) {
        return false;
    }
    parameter->group->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    out = parameter->group->VolumeDb();
    return true;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    names.reserve(parameters_.size());
    for (const Parameter& parameter : parameters_) {
        names.push_back(parameter.name);
    }
    return names;
}

// The pointer leads into parameters_ and stays valid because only the constructor adds to that
// vector.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

}  // namespace engine
