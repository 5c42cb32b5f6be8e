#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (object && object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject& Scene::CreateObject(std::string name) {
    std::vector<std::unique_ptr<SceneObject>> objects;
    objects.push_back(std::make_unique<SceneObject>(std::move(name)));
    SceneObject& created = *objects.front();
    Adopt(std::move(objects));
    Lifecycle::Refresh(created);
    return created;
}

void Scene::Adopt(std::vector<std::unique_ptr<SceneObject>> objects) {
    for (auto& object : objects) {
        object->scene_ = this;
        objects_.push_back(std::move(object));
    }
}

void Scene::MoveTreeTo(SceneObject& root, Scene& target) {
    std::vector<SceneObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->GetTransform().Children()) {
            tree.push_back(&child->Owner());
        }
    }
    for (SceneObject* member : tree) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [member](const auto& owned) { return owned.get() == member; });
        if (it == objects_.end()) {
            continue;
        }
        member->scene_ = &target;
        target.objects_.push_back(std::move(*it));
        hasHoles_ = true;
    }
}

void Scene::Delete(SceneObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&object](const auto& owned) { return owned.get() == &object; });
    if (it != objects_.end()) {
        it->reset();
        hasHoles_ = true;
    }
}

void Scene::CompactObjects() {
    if (!hasHoles_) {
        return;
    }
    std::erase_if(objects_, [](const auto& owned) { return owned == nullptr; });
    hasHoles_ = false;
}

std::vector<std::unique_ptr<Scene>>& SceneSystem::Scenes() {
    static std::vector<std::unique_ptr<Scene>> scenes;
    return scenes;
}

Scene& SceneSystem::CreateScene(std::string name) {
    auto& scenes = Scenes();
    scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& created = *scenes.back();
    if (s_active.Get() == nullptr) {
        s_active = &created;
    }
    return created;
}

void SceneSystem::Deactivate(Scene& scene) {
    scene.loaded_ = false;
    if (s_active.Get() == &scene) {
        const auto loaded = LoadedScenes();
        s_active = loaded.empty() ? nullptr : loaded.front();
    }
}

void SceneSystem::UnloadScene(Scene& scene) {
    Deactivate(scene);
    for (SceneObject* root : scene.RootObjects()) {
        Lifecycle::DestroyNow(*root);
    }
    std::function<void()> onUnloaded = std::move(scene.onUnloaded_);
    std::erase_if(Scenes(), [&scene](const auto& owned) { return owned.get() == &scene; });
    if (onUnloaded) {
        onUnloaded();
    }
}

void SceneSystem::BeginUnload(Scene& scene, std::function<void()> onUnloaded) {
    Deactivate(scene);
    scene.onUnloaded_ = onUnloaded ? std::move(onUnloaded) : [] {};
    for (SceneObject* root : scene.RootObjects()) {
        Lifecycle::Refresh(*root);
    }
}

void SceneSystem::FinishUnload(Scene& scene) {
    if (scene.onUnloaded_) {
        UnloadScene(scene);
    }
}

void SceneSystem::FinishPendingUnloads() {
    std::vector<Scene*> pending;
    for (const auto& scene : Scenes()) {
        if (scene->onUnloaded_) {
            pending.push_back(scene.get());
        }
    }
    for (Scene* scene : pending) {
        UnloadScene(*scene);
    }
}

std::vector<Scene*> SceneSystem::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (const auto& scene : Scenes()) {
        if (scene->loaded_) {
            loaded.push_back(scene.get());
        }
    }
    return loaded;
}

Scene* SceneSystem::FindScene(std::string_view name) {
    for (const auto& scene : Scenes()) {
        if (scene->loaded_ && scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneSystem::ActiveScene() {
    return s_active.Get();
}

bool SceneSystem::SetActiveScene(Scene& scene) {
    if (!scene.loaded_) {
        return false;
    }
    s_active = &scene;
    return true;
}

void SceneSystem::Reset() {
    while (!Scenes().empty()) {
        UnloadScene(*Scenes().back());
    }
    s_active = nullptr;
}

void SceneSystem::CompactAll() {
    for (const auto& scene : Scenes()) {
        scene->CompactObjects();
    }
}

}  // namespace engine
