/*
 * Indexes the assets folder and builds scenes, templates and data assets from its JSON files.
 * SetRoot fills the scene and template paths, and the other calls look names and GUIDs up there,
 * so it has to run first. Templates, template objects and data assets are parsed on first request
 * and then cached, while a scene file is read again for each load. The template calls go through
 * FindTemplate, which parses the document that instances and template objects are built from. All
 * of it shares one static index, which SetRoot and Reset empty.
 */
#include "engine/assets/AssetDatabase.h"

#include <map>

#include "engine/core/Instantiate.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/NoObjectsReadContext.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kTemplateSuffix = ".template.json";

// SetRoot fills `scenes` and `templatePaths`; the three maps after them grow on demand. The
// transparent comparator `std::less<>` lets `find` take a string_view without building a string.
struct Index {
    fs::path root;
    std::map<std::string, fs::path, std::less<>> scenes;
    std::map<std::string, fs::path, std::less<>> templatePaths;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<ScriptableAsset>, std::less<>> resourceAssets;
    // The templates' own root objects, owned through the lifecycle rather than by the index,
    // so that a destroyed one is freed once and then rebuilt on the next request.
    std::map<std::string, Ref<SceneObject>, std::less<>> templateObjects;
};

Index& TheIndex() {
    static Index index;
    return index;
}

// A template object that is gone or on its way out is never handed out again.
SceneObject* LiveTemplateObject(const Ref<SceneObject>& root) {
    SceneObject* object = root.Get();
    return object != nullptr && !object->IsDestroying() ? object : nullptr;
}

// Frees the template objects still alive; one already queued for destruction goes at the end of
// its frame.
void FreeTemplateObjects(Index& index) {
    for (const auto& [guid, root] : index.templateObjects) {
        if (SceneObject* object = LiveTemplateObject(root)) {
            Lifecycle::DestroyNow(*object);
        }
    }
    index.templateObjects.clear();
}

// Replaces the whole index, freeing what the old one owned.
void ResetIndex(Index& index) {
    // Has to come before the assignment: dropping the old map would only drop the Refs, not the
    // objects they point to.
    FreeTemplateObjects(index);
    index = Index{};
}

// The size check comes first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The path below the root with forward slashes, as used in messages and as a template's source
// name. It reads the index's root, so that must be set before the first call.
std::string RelativeName(const fs::path& path) {
    return fs::relative(path, TheIndex().root).generic_string();
}

void ReportUnknownKeys(const BuiltObjects& built) {
    for (const std::string& line : built.unknownKeys) {
        Log::Error(line);
    }
}

}  // namespace

// The old index is dropped before the new folder is checked, so a failed call leaves an empty
// index and an empty root rather than the previous project.
bool AssetDatabase::SetRoot(const fs::path& root) {
    Index& index = TheIndex();
    ResetIndex(index);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Error("assets folder not found: " + root.string());
        return false;
    }
    // Set before the walk, since the error messages below call RelativeName. The entries found
    // take this resolved path as their prefix.
    index.root = fs::canonical(root, ec);
    for (const auto& entry : fs::recursive_directory_iterator(index.root, ec)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string file = entry.path().filename().string();
        if (EndsWith(file, kSceneSuffix)) {
            // A scene's key is its file name without the suffix, whichever folder it lies in:
            // "Menu.scene.json" is found as "Menu".
            index.scenes.emplace(file.substr(0, file.size() - kSceneSuffix.size()), entry.path());
        } else if (EndsWith(file, kTemplateSuffix)) {
            std::string error;
            // The file is parsed here only to learn its GUID. The document is then dropped, and
            // FindTemplate reads the file again on first use.
            const auto json = ReadJsonFile(entry.path(), error);
            if (!json) {
                Log::Error("cannot index template: " + error);
                continue;
            }
            const auto guid = json->find("guid");
            if (guid == json->end() || !guid->is_string()) {
                Log::Error("template without a \"guid\": " + RelativeName(entry.path()));
                continue;
            }
            // `emplace` does not overwrite, so for a repeated GUID the first file stays in force
            // and `it` points to it, which lets the message name both files.
            const auto [it, added] =
                index.templatePaths.emplace(guid->get<std::string>(), entry.path());
            if (!added) {
                Log::Error("two templates share the GUID " + it->first + ": " +
                           RelativeName(it->second) + " and " + RelativeName(entry.path()));
            }
        }
    }
    return true;
}

const fs::path& AssetDatabase::Root() {
    return TheIndex().root;
}

bool AssetDatabase::HasScene(std::string_view name) {
    return TheIndex().scenes.find(name) != TheIndex().scenes.end();
}

// The names come out sorted, because the map is ordered by key.
std::vector<std::string> AssetDatabase::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, path] : TheIndex().scenes) {
        names.push_back(name);
    }
    return names;
}

namespace {

// Builds a scene from its file; on failure gives null and says why.
Scene* LoadScene(std::string_view name, std::string& error) {
    const Index& index = TheIndex();
    const auto it = index.scenes.find(name);
    if (it == index.scenes.end()) {
        error = "no scene named \"" + std::string(name) + "\" in " + index.root.string();
        return nullptr;
    }
    const auto document = ReadJsonFile(it->second, error);
    if (!document) {
        error = "cannot load scene: " + error;
        return nullptr;
    }
    // The objects are built before any scene is created, so a broken file returns without leaving
    // an empty scene behind.
    BuiltObjects built = BuildObjects(*document, RelativeName(it->second), UnknownKeys::Report);
    if (!built.Ok()) {
        error = "cannot load scene: " + built.error;
        return nullptr;
    }
    // Must run before `built` is moved into PlaceBuiltObjects below.
    ReportUnknownKeys(built);
    Scene& scene = SceneSystem::CreateScene(std::string(name));
    PlaceBuiltObjects(std::move(built), scene);
    return &scene;
}

}  // namespace

Scene* AssetDatabase::LoadSceneNow(std::string_view name) {
    std::string error;
    Scene* scene = LoadScene(name, error);
    if (scene == nullptr) {
        Log::Error(error);
    }
    return scene;
}

// The work is finished when this returns. Unlike LoadSceneNow it does not log the reason for a
// failure but hands it to the operation, which throws it as an AssetError.
AsyncOperation<Scene*> AssetDatabase::LoadSceneAsync(std::string_view name) {
    std::string error;
    Scene* scene = LoadScene(name, error);
    return scene != nullptr ? AsyncOperation<Scene*>::Completed(scene)
                            : AsyncOperation<Scene*>::Failed(error);
}

AsyncOperation<bool> AssetDatabase::UnloadSceneAsync(Scene& scene) {
    if (!scene.IsLoaded()) {
        return AsyncOperation<bool>::Failed("scene \"" + scene.Name() + "\" is not loaded");
    }
    TaskCompletionSource<bool> done;
    // The operation may be waited on after the scene has gone, so it holds a Ref to check rather
    // than a plain reference.
    const Ref<Scene> target(scene);
    SceneSystem::BeginUnload(scene, [done]() mutable { done.TrySetResult(true); });
    // The second argument runs when WaitForCompletion is called before the unload is done. It
    // finishes the unload at once instead of waiting for the end of the frame.
    return AsyncOperation<bool>(done, [target] {
        if (Scene* pending = target.Get()) {
            SceneSystem::FinishUnload(*pending);
        }
    });
}

AsyncOperation<std::shared_ptr<const Template>> AssetDatabase::LoadTemplateAsync(
    std::string_view guid) {
    auto loaded = FindTemplate(guid);
    if (loaded == nullptr) {
        return AsyncOperation<std::shared_ptr<const Template>>::Failed("no template with GUID " +
                                                                       std::string(guid));
    }
    return AsyncOperation<std::shared_ptr<const Template>>::Completed(std::move(loaded));
}

AsyncOperation<SceneObject*> AssetDatabase::InstantiateAsync(std::string_view guid,
                                                             Transform* parent,
                                                             bool worldPositionStays) {
    const auto source = FindTemplate(guid);
    if (source == nullptr) {
        return AsyncOperation<SceneObject*>::Failed("no template with GUID " + std::string(guid));
    }
    SceneObject* instance = nullptr;
    if (parent == nullptr) {
        instance = Instantiate(*source);
    } else if (worldPositionStays) {
        // The template's placement is taken as a world placement, kept under the parent.
        instance = Instantiate(*source);
        // Building can fail and give null, which the check at the end turns into a failed
        // operation.
        if (instance != nullptr) {
            instance->GetTransform().SetParent(parent, true);
        }
    } else {
        instance = Instantiate(*source, *parent);
    }
    return instance != nullptr
               ? AsyncOperation<SceneObject*>::Completed(instance)
               : AsyncOperation<SceneObject*>::Failed("cannot instantiate " + source->sourceName);
}

AsyncOperation<SceneObject*> AssetDatabase::InstantiateAsync(std::string_view guid,
                                                             Vector3 position, Quaternion rotation,
                                                             Transform* parent) {
    const auto source = FindTemplate(guid);
    if (source == nullptr) {
        return AsyncOperation<SceneObject*>::Failed("no template with GUID " + std::string(guid));
    }
    SceneObject* instance = Instantiate(*source, position, rotation, parent);
    return instance != nullptr
               ? AsyncOperation<SceneObject*>::Completed(instance)
               : AsyncOperation<SceneObject*>::Failed("cannot instantiate " + source->sourceName);
}

void AssetDatabase::ReleaseInstance(SceneObject* instance) {
    Destroy(instance);
}

SceneObject* AssetDatabase::LoadTemplateObject(std::string_view guid) {
    Index& index = TheIndex();
    if (const auto cached = index.templateObjects.find(guid);
        cached != index.templateObjects.end()) {
        if (SceneObject* live = LiveTemplateObject(cached->second)) {
            return live;
        }
        // The dead entry has to go, because the `emplace` at the end would keep it and the new
        // object would never be found.
        index.templateObjects.erase(cached);
    }
    const auto source = FindTemplate(guid);
    if (source == nullptr) {
        return nullptr;
    }
    // Unknown keys are not asked for here, since FindTemplate has already reported them for this
    // document.
    BuiltObjects built = BuildObjects(source->document, source->sourceName);
    // The caller gets a single object that stands for the whole template, so a document with no
    // root or with several is refused even if it builds.
    if (!built.Ok() || built.roots.size() != 1) {
        Log::Error("cannot load template object " + source->sourceName + ": " +
                   (built.Ok() ? std::string("it must have exactly one root") : built.error));
        return nullptr;
    }
    SceneObject* root = built.roots.front();
    // Every built object lies in the root's tree, which the lifecycle frees as one.
    for (auto& object : built.objects) {
        // Ownership is given up only after both checks have passed; on the early return above the
        // objects still belong to `built`.
        static_cast<void>(object.release());
    }
    index.templateObjects.emplace(std::string(guid), Ref<SceneObject>(root));
    return root;
}

// Compares against the root objects only, so a child inside a template object's tree gives false.
// The search runs through every cached template object.
bool AssetDatabase::IsTemplateObject(const SceneObject& object) {
    for (const auto& [guid, root] : TheIndex().templateObjects) {
        if (root.Get() == &object) {
            return true;
        }
    }
    return false;
}

// Only a successful load is cached. A broken file is read again, and its error logged again, on
// each request.
std::shared_ptr<const Template> AssetDatabase::FindTemplate(std::string_view guid) {
    Index& index = TheIndex();
    if (const auto cached = index.templates.find(guid); cached != index.templates.end()) {
        return cached->second;
    }
    const auto path = index.templatePaths.find(guid);
    if (path == index.templatePaths.end()) {
        return nullptr;
    }
    std::string error;
    auto document = ReadJsonFile(path->second, error);
    if (!document) {
        Log::Error("cannot load template: " + error);
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->guid = std::string(guid);
    loaded->sourceName = RelativeName(path->second);
    // Without a "name" key the file name serves. Two `stem` calls strip both extensions:
    // "Door.template.json" becomes "Door.template", then "Door". This must be read before the next
    // line moves the document away.
    loaded->name = document->value("name", path->second.stem().stem().string());
    loaded->document = std::move(*document);
    // Instances are built afresh each time, so the file's unknown keys are found by one build
    // here and reported once; a file that does not build says so when it is instantiated.
    ReportUnknownKeys(BuildObjects(loaded->document, loaded->sourceName, UnknownKeys::Report));
    // The index and the caller share the template, so a pointer already handed out stays valid
    // after the index is reset.
    index.templates.emplace(std::string(guid), loaded);
    return loaded;
}

// The path "ui/colors" reads resources/ui/colors.json under the root. A missing file gives nothing
// without a log line, while a file that cannot be parsed logs one. The result is not cached here.
std::optional<Json> AssetDatabase::LoadResource(std::string_view path) {
    const fs::path file = TheIndex().root / "resources" / (std::string(path) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::string error;
    auto json = ReadJsonFile(file, error);
    if (!json) {
        Log::Error("cannot load resource: " + error);
    }
    return json;
}

ScriptableAsset* AssetDatabase::LoadResourceAsset(std::string_view path, AssetFactory factory) {
    Index& index = TheIndex();
    if (const auto cached = index.resourceAssets.find(path); cached != index.resourceAssets.end()) {
        // The cache is keyed by path alone and the factory is not consulted. If the asset was
        // first loaded as another type, the cast in the public template turns this into null.
        return cached->second.get();
    }
    const auto json = LoadResource(path);
    if (!json) {
        return nullptr;
    }
    std::unique_ptr<ScriptableAsset> asset = factory();
    // A field error leaves through the catch below, where the unique_ptr frees the half-read
    // asset. It never reaches the cache, so the next request tries again.
    try {
        NoObjectsReadContext context;
        FieldVisitor reader(*json, context);
        asset->Fields(reader);
    } catch (const FieldError& error) {
        Log::Error("cannot load resource " + std::string(path) + ": " +
                   std::string(asset->TypeName()) + "." + error.what());
        return nullptr;
    }
    // Set before OnAfterLoad, so the path is already in place when the hook runs.
    asset->resourcePath_ = std::string(path);
    asset->OnAfterLoad();
    // Taken before the move, which leaves `asset` empty.
    ScriptableAsset* loaded = asset.get();
    index.resourceAssets.emplace(std::string(path), std::move(asset));
    return loaded;
}

// The index owns the asset, so erasing the entry deletes it and plain pointers to it become
// invalid. A path that is not loaded is ignored.
void AssetDatabase::DestroyResourceAsset(std::string_view path) {
    Index& index = TheIndex();
    if (const auto it = index.resourceAssets.find(path); it != index.resourceAssets.end()) {
        index.resourceAssets.erase(it);
    }
}

// Leaves the root empty as well, so no scene or template is found until SetRoot is called again.
void AssetDatabase::Reset() {
    ResetIndex(TheIndex());
}

}  // namespace engine
