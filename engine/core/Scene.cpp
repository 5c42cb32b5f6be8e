/*
 * Keeps each scene's objects in a slot-indexed list and the scenes themselves in one static list.
 * Objects enter through Take, which records their slot; moving or deleting one leaves a null hole,
 * so the other slots stay valid until CompactObjects closes the gaps. Unloading first marks the
 * scene as not loaded and replaces it if it was active, then destroys the roots, erases the scene
 * and runs its callback. A deferred unload stores that callback until the end of the frame.
 */
#include "engine/core/Scene.h"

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
        Take(std::move(object));
    }
}

void Scene::Take(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    // The slot is the size before the push: with three entries in the list, the new object gets
    // slot 3.
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

// The stored slot counts only when the owner, the bounds and the pointer all agree, so an object
// of another scene yields null rather than somebody else's entry.
std::unique_ptr<SceneObject>* Scene::Holder(const SceneObject& object) {
    const std::size_t slot = object.sceneSlot_;
    return object.scene_ == this && slot < objects_.size() && objects_[slot].get() == &object
               ? &objects_[slot]
               : nullptr;
}

void Scene::MoveTreeTo(SceneObject& root, Scene& target) {
    // Gathers the whole tree before moving anything, level by level, so that parents land before
    // their children in the target. The loop goes by index because the vector grows while it is
    // read.
    std::vector<SceneObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->GetTransform().Children()) {
            tree.push_back(&child->Owner());
        }
    }
    for (SceneObject* member : tree) {
        if (std::unique_ptr<SceneObject>* holder = Holder(*member)) {
            target.Take(std::move(*holder));
            hasHoles_ = true;
        }
    }
}

void Scene::Delete(SceneObject& object) {
    if (std::unique_ptr<SceneObject>* holder = Holder(object)) {
        holder->reset();
        hasHoles_ = true;
    }
}

template <class Visit>
void Scene::ForEachRoot(Visit&& visit) {
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        SceneObject* object = objects_[slot].get();
        if (object != nullptr && object->GetTransform().Parent() == nullptr) {
            visit(*object);
        }
    }
}

void Scene::CompactObjects() {
    if (!hasHoles_) {
        return;
    }
    // Example: [A, null, C] becomes [A, C], and C's slot drops from 2 to 1. Without the
    // renumbering Holder would no longer find C.
    std::erase_if(objects_, [](const auto& owned) { return owned == nullptr; });
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        objects_[slot]->sceneSlot_ = slot;
    }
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
    // Cleared first, so that LoadedScenes below cannot offer this scene as its own replacement.
    scene.loaded_ = false;
    if (s_active.Get() == &scene) {
        const auto loaded = LoadedScenes();
        s_active = loaded.empty() ? nullptr : loaded.front();
    }
}

void SceneSystem::UnloadScene(Scene& scene) {
    Deactivate(scene);
    scene.ForEachRoot([](SceneObject& root) { Lifecycle::DestroyNow(root); });
    // Moved out before the erase, which destroys the scene along with this member; the callback
    // then runs with the scene already gone from the list.
    std::function<void()> onUnloaded = std::move(scene.onUnloaded_);
    std::erase_if(Scenes(), [&scene](const auto& owned) { return owned.get() == &scene; });
    if (onUnloaded) {
        onUnloaded();
    }
}

void SceneSystem::BeginUnload(Scene& scene, std::function<void()> onUnloaded) {
    Deactivate(scene);
    // A missing callback becomes an empty lambda, because FinishUnload and FinishPendingUnloads
    // recognise a begun unload by onUnloaded_ being set.
    scene.onUnloaded_ = onUnloaded ? std::move(onUnloaded) : [] {};
    scene.ForEachRoot([](SceneObject& root) { Lifecycle::Refresh(root); });
}

void SceneSystem::FinishUnload(Scene& scene) {
    if (scene.onUnloaded_) {
        UnloadScene(scene);
    }
}

void SceneSystem::FinishPendingUnloads() {
    // Collected first, because UnloadScene erases from the list being walked.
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
    // Asks the list anew each time, so a scene created by an unload callback is unloaded too.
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
