/*
 * Builds an object around its transform, hands activity changes and new components on to
 * Lifecycle, and searches the loaded scenes by tag.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*new Transform) {
    transform_.owner_ = this;
    // components_ takes ownership of the transform allocated above; as the first entry, it is
    // found by GetComponent like any other component.
    components_.emplace_back(&transform_);
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    // Layers 0 to 31 are kept; 32 or -1 becomes 0.
    layer_ = (layer >= 0 && layer < 32) ? layer : 0;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    // An object without a scene is still being built, so its hooks wait for the Refresh that
    // follows Adopt.
    if (scene_ != nullptr) {
        Lifecycle::RefreshComponent(added);
    }
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            // Passes over the holes left by deleted or moved objects, and over objects already
            // being destroyed.
            if (object && object->ActiveInHierarchy() && !object->destroying_ &&
                object->CompareTag(tag)) {
                return object.get();
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (Scene* scene : SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object && object->ActiveInHierarchy() && !object->destroying_ &&
                object->CompareTag(tag)) {
                found.push_back(object.get());
            }
        }
    }
    return found;
}

}  // namespace engine
