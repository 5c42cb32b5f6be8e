#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace engine {

class Scene;

// Finds the project's data under one assets folder:
//   scenes     scenes/<Name>.scene.json            by name
//   templates  **/*.template.json with a "guid"    by GUID
//   resources  resources/<path>.json               by path without extension
// The folder is indexed once when it is set; files are parsed on first use and kept.
class AssetDatabase {
  public:
    static bool SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();
    // Loads a scene beside the loaded ones: builds every object, then brings them to life.
    // Null, with one error line naming the file and what is wrong, when it cannot; a broken
    // file loads nothing.
    static Scene* LoadSceneNow(std::string_view name);

    // Null for an unknown GUID or a broken file (one error line).
    static std::shared_ptr<const Template> FindTemplate(std::string_view guid);

    // The parsed JSON of a resource, or nothing (one error line for a broken file).
    static std::optional<Json> LoadResource(std::string_view path);

    static void Reset();
};

}  // namespace engine
