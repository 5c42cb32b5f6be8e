/*
 * Offers each hierarchy or layer operation for objects and for components by sending both through
 * ObjectOf, which turns the pointer into a checked reference, and then through the same engine
 * calls or shared helpers. Pointers, child indices, layer numbers and layer names are checked
 * before the first write, so a call that fails on one of them leaves the hierarchy and the layers
 * as they were. Nothing is kept between calls; the state lives in the engine's objects and
 * transforms.
 */
#include "framework/fw/SceneObjectExtension.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {
namespace {

using engine::Component;
using engine::SceneObject;

// T is deduced with its constness, so one template serves both the const and the non-const
// ObjectOf overloads.
template <class T>
T& Require(T* object) {
    if (object == nullptr) {
        throw NullReferenceError();
    }
    return *object;
}

SceneObject& ObjectOf(SceneObject* object) {
    return Require(object);
}
// The component is checked before Owner() is called on it; a null pointer therefore ends in
// NullReferenceError instead of undefined behaviour.
SceneObject& ObjectOf(Component* component) {
    return Require(component).Owner();
}
const SceneObject& ObjectOf(const SceneObject* object) {
    return Require(object);
}
const SceneObject& ObjectOf(const Component* component) {
    return Require(component).Owner();
}

// Takes the parent by reference, so callers have to resolve it with ObjectOf first and a null
// never reaches the engine's SetParent from here.
void Reparent(SceneObject& child, SceneObject& parent, bool worldPositionStays) {
    child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

int LayerNamed(std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // Layer 0 is a valid answer, so only a negative number counts as an unknown name. Throwing
    // here keeps that number from reaching SetLayer.
    if (layer < 0) {
        throw std::invalid_argument("no layer is named \"" + std::string(layerName) + "\"");
    }
    return layer;
}

void CheckLayer(int layer) {
    // The upper bound is exclusive: with 32 layers, 31 passes and 32 throws, and the message names
    // the range 0..31.
    if (layer < 0 || layer >= engine::Layers::kCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is not in 0.." +
                                std::to_string(engine::Layers::kCount - 1));
    }
}

// Does not check the layer itself. Callers do so before the walk starts, because a throw halfway
// down would leave part of the tree changed. For an object with children A and B, where A has a
// child C, the order is object, A, C, B. The recursion goes as deep as the hierarchy.
void SetLayerOfTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children()) {
        SetLayerOfTree(child->Owner(), layer);
    }
}

SceneObject* ChildObject(const SceneObject& object, int index) {
    const auto& children = object.GetTransform().Children();
    // The sign is tested before the cast to an unsigned type, so the comparison with size() only
    // sees non-negative values. With three children, 0 to 2 pass and 3 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        // The count is made signed before 1 is subtracted, so an object without children reports
        // the range 0..-1 rather than a huge wrapped number.
        throw std::out_of_range("child index " + std::to_string(index) + " of \"" + object.Name() +
                                "\" is not in 0.." +
                                std::to_string(static_cast<long long>(children.size()) - 1));
    }
    return &children[static_cast<std::size_t>(index)]->Owner();
}

SceneObject* ParentObject(const SceneObject& object) {
    const engine::Transform* parent = object.GetTransform().Parent();
    return parent != nullptr ? &parent->Owner() : nullptr;
}

}  // namespace

void SceneObjectExtension::SetParent(SceneObject* child, SceneObject* parent) {
    SetParent(child, parent, true);
}
void SceneObjectExtension::SetParent(SceneObject* child, Component* parent) {
    SetParent(child, parent, true);
}
void SceneObjectExtension::SetParent(Component* child, SceneObject* parent) {
    SetParent(child, parent, true);
}
void SceneObjectExtension::SetParent(Component* child, Component* parent) {
    SetParent(child, parent, true);
}
void SceneObjectExtension::SetParent(SceneObject* child, SceneObject* parent,
                                     bool worldPositionStays) {
    // Resolved in its own statement because C++ does not fix the order in which function arguments
    // are evaluated; this way the child is checked before the parent.
    SceneObject& moved = ObjectOf(child);
    Reparent(moved, ObjectOf(parent), worldPositionStays);
}
void SceneObjectExtension::SetParent(SceneObject* child, Component* parent,
                                     bool worldPositionStays) {
    SceneObject& moved = ObjectOf(child);
    Reparent(moved, ObjectOf(parent), worldPositionStays);
}
void SceneObjectExtension::SetParent(Component* child, SceneObject* parent,
                                     bool worldPositionStays) {
    SceneObject& moved = ObjectOf(child);
    Reparent(moved, ObjectOf(parent), worldPositionStays);
}
void SceneObjectExtension::SetParent(Component* child, Component* parent, bool worldPositionStays) {
    SceneObject& moved = ObjectOf(child);
    Reparent(moved, ObjectOf(parent), worldPositionStays);
}

bool SceneObjectExtension::HasChild(const SceneObject* object) {
    return ObjectOf(object).GetTransform().ChildCount() > 0;
}
bool SceneObjectExtension::HasChild(const Component* component) {
    return ObjectOf(component).GetTransform().ChildCount() > 0;
}
bool SceneObjectExtension::HasParent(const SceneObject* object) {
    return ObjectOf(object).GetTransform().Parent() != nullptr;
}
bool SceneObjectExtension::HasParent(const Component* component) {
    return ObjectOf(component).GetTransform().Parent() != nullptr;
}

SceneObject* SceneObjectExtension::GetChildObject(const SceneObject* object, int index) {
    return ChildObject(ObjectOf(object), index);
}
SceneObject* SceneObjectExtension::GetChildObject(const Component* component, int index) {
    return ChildObject(ObjectOf(component), index);
}
SceneObject* SceneObjectExtension::GetParentObject(const SceneObject* object) {
    return ParentObject(ObjectOf(object));
}
SceneObject* SceneObjectExtension::GetParentObject(const Component* component) {
    return ParentObject(ObjectOf(component));
}
SceneObject* SceneObjectExtension::GetRootObject(SceneObject* object) {
    return &ObjectOf(object).GetTransform().Root().Owner();
}
SceneObject* SceneObjectExtension::GetRootObject(Component* component) {
    return &ObjectOf(component).GetTransform().Root().Owner();
}

void SceneObjectExtension::SetLayer(SceneObject* object, std::string_view layerName) {
    // The object is resolved before the name is looked up, so a null object combined with an
    // unknown name gives NullReferenceError, not std::invalid_argument.
    SceneObject& target = ObjectOf(object);
    target.SetLayer(LayerNamed(layerName));
}
void SceneObjectExtension::SetLayer(Component* component, std::string_view layerName) {
    SceneObject& target = ObjectOf(component);
    target.SetLayer(LayerNamed(layerName));
}
void SceneObjectExtension::SetLayerRecursively(SceneObject* object, int layer) {
    SceneObject& root = ObjectOf(object);
    CheckLayer(layer);
    SetLayerOfTree(root, layer);
}
void SceneObjectExtension::SetLayerRecursively(Component* component, int layer) {
    SceneObject& root = ObjectOf(component);
    CheckLayer(layer);
    SetLayerOfTree(root, layer);
}
void SceneObjectExtension::SetLayerRecursively(SceneObject* object, std::string_view layerName) {
    SceneObject& root = ObjectOf(object);
    // The name is looked up once, before the walk is entered, so an unknown name throws while no
    // object has changed yet.
    SetLayerOfTree(root, LayerNamed(layerName));
}
void SceneObjectExtension::SetLayerRecursively(Component* component, std::string_view layerName) {
    SceneObject& root = ObjectOf(component);
    SetLayerOfTree(root, LayerNamed(layerName));
}

}  // namespace OrvFramework::Fw
