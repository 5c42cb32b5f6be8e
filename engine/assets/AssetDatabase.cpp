#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kTemplateSuffix = ".template.json";

struct Index {
    fs::path root;
    std::map<std::string, fs::path, std::less<>> scenes;
    std::map<std::string, fs::path, std::less<>> templatePaths;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
};

Index& TheIndex() {
    static Index index;
    return index;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::optional<Json> ParseFile(const fs::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    try {
        return Json::parse(in);
    } catch (const Json::exception& parseError) {
        error = path.string() + ": " + parseError.what();
        return std::nullopt;
    }
}

std::string RelativeName(const fs::path& path) {
    return fs::relative(path, TheIndex().root).generic_string();
}

}  // namespace

bool AssetDatabase::SetRoot(const fs::path& root) {
    Index& index = TheIndex();
    index = Index{};
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Error("assets folder not found: " + root.string());
        return false;
    }
    index.root = fs::canonical(root, ec);
    for (const auto& entry : fs::recursive_directory_iterator(index.root, ec)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string file = entry.path().filename().string();
        if (EndsWith(file, kSceneSuffix)) {
            index.scenes.emplace(file.substr(0, file.size() - kSceneSuffix.size()), entry.path());
        } else if (EndsWith(file, kTemplateSuffix)) {
            std::string error;
            const auto json = ParseFile(entry.path(), error);
            const auto guid = json ? json->find("guid") : Json::const_iterator{};
            if (!json || guid == json->end() || !guid->is_string()) {
                Log::Error("template without a \"guid\": " + RelativeName(entry.path()));
                continue;
            }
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

std::vector<std::string> AssetDatabase::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, path] : TheIndex().scenes) {
        names.push_back(name);
    }
    return names;
}

Scene* AssetDatabase::LoadSceneNow(std::string_view name) {
    const Index& index = TheIndex();
    const auto it = index.scenes.find(name);
    if (it == index.scenes.end()) {
        Log::Error("no scene named \"" + std::string(name) + "\" in " + index.root.string());
        return nullptr;
    }
    std::string error;
    const auto document = ParseFile(it->second, error);
    if (!document) {
        Log::Error("cannot load scene: " + error);
        return nullptr;
    }
    BuiltObjects built = BuildObjects(*document, RelativeName(it->second));
    if (!built.Ok()) {
        Log::Error("cannot load scene: " + built.error);
        return nullptr;
    }
    Scene& scene = SceneSystem::CreateScene(std::string(name));
    PlaceBuiltObjects(std::move(built), scene);
    return &scene;
}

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
    auto document = ParseFile(path->second, error);
    if (!document) {
        Log::Error("cannot load template: " + error);
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->guid = std::string(guid);
    loaded->sourceName = RelativeName(path->second);
    loaded->name = document->value("name", path->second.stem().stem().string());
    loaded->document = std::move(*document);
    index.templates.emplace(std::string(guid), loaded);
    return loaded;
}

std::optional<Json> AssetDatabase::LoadResource(std::string_view path) {
    const fs::path file = TheIndex().root / "resources" / (std::string(path) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::string error;
    auto json = ParseFile(file, error);
    if (!json) {
        Log::Error("cannot load resource: " + error);
    }
    return json;
}

void AssetDatabase::Reset() {
    TheIndex() = Index{};
}

}  // namespace engine
