#pragma once

#include <string_view>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace OrvFramework::Fw {

// Hierarchy and layer operations on a scene object, each also offered on a component, where it
// acts on the component's object. A null object or component fails with NullReferenceError
// before anything changes. No state; nothing is caught. Main thread only.
class SceneObjectExtension {
  public:
    SceneObjectExtension() = delete;

    // Puts the child's transform under the parent's, keeping the child's world placement (or,
    // with worldPositionStays false, its local values). A null parent is a NullReferenceError
    // too; a parent inside the child's own subtree is refused by the engine and nothing changes.
    static void SetParent(engine::SceneObject* child, engine::SceneObject* parent);
    static void SetParent(engine::SceneObject* child, engine::Component* parent);
    static void SetParent(engine::Component* child, engine::SceneObject* parent);
    static void SetParent(engine::Component* child, engine::Component* parent);
    static void SetParent(engine::SceneObject* child, engine::SceneObject* parent,
                          bool worldPositionStays);
    static void SetParent(engine::SceneObject* child, engine::Component* parent,
                          bool worldPositionStays);
    static void SetParent(engine::Component* child, engine::SceneObject* parent,
                          bool worldPositionStays);
    static void SetParent(engine::Component* child, engine::Component* parent,
                          bool worldPositionStays);

    static bool HasChild(const engine::SceneObject* object);
    static bool HasChild(const engine::Component* component);
    static bool HasParent(const engine::SceneObject* object);
    static bool HasParent(const engine::Component* component);

    // The object of the direct child at index; std::out_of_range unless 0 <= index < count.
    static engine::SceneObject* GetChildObject(const engine::SceneObject* object, int index);
    static engine::SceneObject* GetChildObject(const engine::Component* component, int index);
    // Null at the top of the hierarchy.
    static engine::SceneObject* GetParentObject(const engine::SceneObject* object);
    static engine::SceneObject* GetParentObject(const engine::Component* component);
    // The topmost ancestor's object; the object itself when it has no parent.
    static engine::SceneObject* GetRootObject(engine::SceneObject* object);
    static engine::SceneObject* GetRootObject(engine::Component* component);

    // The layer that the engine's layer table gives the name. A name the table does not know
    // is an std::invalid_argument error and nothing changes.
    static void SetLayer(engine::SceneObject* object, std::string_view layerName);
    static void SetLayer(engine::Component* component, std::string_view layerName);
    // The object's layer, then each child's subtree in child-index order (depth first, parents
    // before children). A layer outside 0..31 is an std::out_of_range error and nothing
    // changes; a name is taken as SetLayer takes it.
    static void SetLayerRecursively(engine::SceneObject* object, int layer);
    static void SetLayerRecursively(engine::Component* component, int layer);
    static void SetLayerRecursively(engine::SceneObject* object, std::string_view layerName);
    static void SetLayerRecursively(engine::Component* component, std::string_view layerName);
};

}  // namespace OrvFramework::Fw
