/*
 * Makes live copies of templates and of existing objects. Both go through BuildObjects, a clone
 * after WriteObjects has turned the original into a document. AtPlacement then sets a world
 * placement where one is wanted, and Place puts the single root into a scene. Place is also where
 * a build error is logged and becomes null, so the steps before it just pass a failed build along.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

SceneObject* Place(BuiltObjects built, Transform* parent) {
    if (!built.Ok()) {
        Log::Error("cannot instantiate " + built.error);
        return nullptr;
    }
    if (built.roots.size() != 1) {
        Log::Error("cannot instantiate: a template must have exactly one root object");
        return nullptr;
    }
    // A parent decides the scene, even when another one is active.
    Scene* scene = parent != nullptr ? parent->Owner().GetScene() : SceneSystem::ActiveScene();
    if (scene == nullptr) {
        Log::Error("cannot instantiate: no scene is loaded");
        return nullptr;
    }
    return PlaceBuiltObjects(std::move(built), *scene, parent).front();
}

// Applies a world placement to a root before it comes to life, so that hooks see it.
BuiltObjects AtPlacement(BuiltObjects built, Vector3 position, Quaternion rotation,
                         Transform* parent) {
    // A failed build, or one without exactly one root, passes through unchanged for Place to
    // report.
    if (built.Ok() && built.roots.size() == 1) {
        Transform& root = built.roots.front()->GetTransform();
        if (parent != nullptr) {
            root.SetLocalPosition(parent->InverseTransformPoint(position));
            // World rotation is parent times local, so the local one is the parent's inverse times
            // the world one.
            root.SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
        } else {
            root.SetLocalPosition(position);
            root.SetLocalRotation(rotation);
        }
    }
    return built;
}

BuiltObjects Clone(const SceneObject& original, bool worldSpace) {
    return BuildObjects(WriteObjects({&original}, worldSpace),
                        "clone of \"" + original.Name() + "\"");
}

}  // namespace

SceneObject* Instantiate(const Template& source) {
    return Place(BuildObjects(source.document, source.sourceName), nullptr);
}

SceneObject* Instantiate(const Template& source, Transform& parent) {
    return Place(BuildObjects(source.document, source.sourceName), &parent);
}

SceneObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         Transform* parent) {
    return Place(
        AtPlacement(BuildObjects(source.document, source.sourceName), position, rotation, parent),
        parent);
}

SceneObject* Instantiate(const SceneObject& original) {
    return Place(Clone(original, true), nullptr);
}

SceneObject* Instantiate(const SceneObject& original, Transform& parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        return Place(Clone(original, false), &parent);
    }
    // The clone's local position and rotation are replaced by ones that give the original's world
    // placement under the new parent; scale is not converted here.
    const Transform& placement = original.GetTransform();
    return Place(
        AtPlacement(Clone(original, false), placement.Position(), placement.Rotation(), &parent),
        &parent);
}

}  // namespace engine
