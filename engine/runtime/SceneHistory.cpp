#include "engine/runtime/SceneHistory.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

void SceneHistory::Observe(std::int64_t frame) {
    const std::vector<Scene*> loaded = SceneSystem::LoadedScenes();
    for (Entry& entry : entries_) {
        if (entry.unloadedFrame) {
            continue;
        }
        const bool stillLoaded =
            std::any_of(loaded.begin(), loaded.end(),
                        [&entry](const Scene* s) { return s->Id() == entry.scene; });
        if (!stillLoaded) {
            entry.unloadedFrame = frame;
        }
    }
    for (const Scene* scene : loaded) {
        const bool known = std::any_of(entries_.begin(), entries_.end(),
                                       [scene](const Entry& e) { return e.scene == scene->Id(); });
        if (!known) {
            entries_.push_back({scene->Name(), scene->Id(), frame, std::nullopt});
        }
    }
}

nlohmann::json SceneHistory::Report() const {
    nlohmann::json scenes = nlohmann::json::array();
    for (const Entry& entry : entries_) {
        scenes.push_back(
            {{"name", entry.name},
             {"loadedFrame", entry.loadedFrame},
             {"unloadedFrame", entry.unloadedFrame ? nlohmann::json(*entry.unloadedFrame)
                                                   : nlohmann::json(nullptr)}});
    }
    return scenes;
}

}  // namespace engine
