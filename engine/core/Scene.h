#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// A loaded scene: it owns its objects. Unloading destroys them at once.
class Scene final : public Object {
  public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    // Root objects in order (children hang off their transforms).
    std::vector<SceneObject*> RootObjects() const;
    // Every object of the scene, parents before their children within each load.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    // Creates an empty object as a root of this scene; its hooks run at once.
    SceneObject& CreateObject(std::string name);
    // Takes ownership of freshly built objects (parents before children, linked through their
    // transforms). No hook runs; Lifecycle::Refresh on the roots brings them to life.
    void Adopt(std::vector<std::unique_ptr<SceneObject>> objects);

  private:
    friend class SceneSystem;
    friend class Lifecycle;
    friend class Transform;

    // Takes ownership of an object at the end of the list.
    void Take(std::unique_ptr<SceneObject> object);
    // Where this scene holds the object, or null when it does not.
    std::unique_ptr<SceneObject>* Holder(const SceneObject& object);
    // Hands an object and its descendants over to another scene.
    void MoveTreeTo(SceneObject& root, Scene& target);
    // Frees a destroyed object's memory; its slot is compacted away later.
    void Delete(SceneObject& object);
    // Visits the roots in list order, reading the list afresh at each step: a visit may add
    // objects (their roots are visited too) or take some away (their holes are passed over).
    // Whether an object is a root is asked just before its visit, not in a pass of its own, so
    // a walk over a large scene reads each object's memory once instead of twice.
    template <class Visit>
    void ForEachRoot(Visit&& visit);
    void CompactObjects();

    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    bool hasHoles_ = false;
    std::function<void()> onUnloaded_;  // set while an unload is under way
};

// The set of loaded scenes and the active one. New objects go into the active scene.
class SceneSystem {
  public:
    static Scene& CreateScene(std::string name);
    // Destroys every object of the scene at once (their hooks run), then the scene itself.
    static void UnloadScene(Scene& scene);
    // Starts an unload that takes effect at the end of the frame: at once the scene stops counting
    // as loaded and its components are disabled; at the end of the frame its objects are
    // destroyed and onUnloaded runs.
    static void BeginUnload(Scene& scene, std::function<void()> onUnloaded);
    // Completes a begun unload now.
    static void FinishUnload(Scene& scene);
    // Completes every begun unload; the frame loop calls it at the end of the frame.
    static void FinishPendingUnloads();
    static std::vector<Scene*> LoadedScenes();
    static Scene* FindScene(std::string_view name);
    static bool IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }
    static Scene* ActiveScene();
    static bool SetActiveScene(Scene& scene);
    // Unloads everything; used when a run ends and between tests.
    static void Reset();
    static void CompactAll();

  private:
    static std::vector<std::unique_ptr<Scene>>& Scenes();
    static void Deactivate(Scene& scene);
    static inline Ref<Scene> s_active;
};

}  // namespace engine
