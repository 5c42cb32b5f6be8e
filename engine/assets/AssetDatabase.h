#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/ScriptableAsset.h"
#include "engine/core/Template.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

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

    // The same as awaitable operations. A failure ends the operation with an AssetError.
    // Loading is done within the call; unloading takes effect at the end of the frame, so
    // that no component of the scene is deleted while one of its hooks is running.
    static AsyncOperation<Scene*> LoadSceneAsync(std::string_view name);
    static AsyncOperation<bool> UnloadSceneAsync(Scene& scene);
    static AsyncOperation<std::shared_ptr<const Template>> LoadTemplateAsync(std::string_view guid);
    // An instance of a template under a parent (null: a root of the active scene).
    static AsyncOperation<SceneObject*> InstantiateAsync(std::string_view guid, Transform* parent,
                                                         bool worldPositionStays = false);
    static AsyncOperation<SceneObject*> InstantiateAsync(std::string_view guid, Vector3 position,
                                                         Quaternion rotation, Transform* parent);
    // The template's root object, built once and never brought to life (no hook runs, it is in
    // no scene): for reading a template's data without making an instance. Null when unknown.
    static SceneObject* LoadTemplateObject(std::string_view guid);
    static bool IsTemplateObject(const SceneObject& object);

    // Destroys an instance made by InstantiateAsync.
    static void ReleaseInstance(SceneObject* instance);

    // Null for an unknown GUID or a broken file (one error line).
    static std::shared_ptr<const Template> FindTemplate(std::string_view guid);

    // The parsed JSON of a resource, or nothing (one error line for a broken file).
    static std::optional<Json> LoadResource(std::string_view path);

    // A data asset built from a resource file, kept by the database and shared; null (one error
    // line for a broken file) when it cannot be loaded. A destroyed asset loads afresh.
    template <class T>
    static T* LoadResourceAsset(std::string_view path) {
        return dynamic_cast<T*>(
            LoadResourceAsset(path, [] { return std::unique_ptr<ScriptableAsset>(new T()); }));
    }
    // Destroys a loaded data asset; Refs to it read null from then on.
    static void DestroyResourceAsset(std::string_view path);

    static void Reset();

  private:
    using AssetFactory = std::unique_ptr<ScriptableAsset> (*)();
    static ScriptableAsset* LoadResourceAsset(std::string_view path, AssetFactory factory);
};

}  // namespace engine
