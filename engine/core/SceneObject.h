#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
// The scene owns its objects; the object owns its components.
class SceneObject final : public Object {
  public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every parent active, and in a loaded scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // The scene the object lives in; null while it is being built from a file.
    Scene* GetScene() const { return scene_; }
    bool IsDestroying() const { return destroying_; }
    // Cancelled when this object is destroyed.
    CancellationToken DestroyToken() const { return destroySource_.Token(); }

    // Adds a component; on an active object its creation and enable hooks run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    void Attach(std::unique_ptr<Component> component);

    // The first component of type T on this object (the transform included), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = ComponentCast<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (T* match = ComponentCast<T>(*component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    // This object first, then its children depth-first; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.Children()) {
            if (T* found = child->Owner().template GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
            if (T* found = t->Owner().template GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The first active object with the tag among the loaded scenes, or null.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  private:
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* match : GetComponents<T>()) {
            found.push_back(match);
        }
        for (Transform* child : transform_.Children()) {
            child->Owner().CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;  // where the scene's object list holds it
    LazyCancellationSource destroySource_;
    Transform& transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
