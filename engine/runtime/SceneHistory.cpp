#include "engine/runtime/SceneHistory.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

void SceneHistory::Observe(std::int64_t frame) {
    const std::vector<Scene*> loaded = SceneSystem::LoadedScenes();
    // A scene never comes back once unloaded (a scene is made loaded and only ever unloaded, and
    // its id dies with it), so only the open entries can match a loaded scene.
    std::erase_if(open_, [this, &loaded, frame](std::size_t index) {
        Entry& entry = entries_[index];
        const bool stillLoaded =
            std::any_of(loaded.begin(), loaded.end(),
                        [&entry](const Scene* s) { return s->Id() == entry.scene; });
        if (!stillLoaded) {
            entry.unloadedFrame = frame;
        }
        return !stillLoaded;
    });
    for (const Scene* scene : loaded) {
        const bool known = std::any_of(open_.begin(), open_.end(), [this, scene](std::size_t i) {
            return entries_[i].scene == scene->Id();
        });
        if (!known) {
            open_.push_back(entries_.size());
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
