#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Transform;
struct Template;

// Every form builds the whole tree first and then runs its creation and enable hooks before
// returning. References inside the template or the original point into the clone; references
// to objects outside it stay as they were. On a broken template nothing is built: null, and
// one error line.

// A root of the active scene, at the template's own placement.
SceneObject* Instantiate(const Template& source);
// A child of parent, keeping the template's local placement.
SceneObject* Instantiate(const Template& source, Transform& parent);
// At a world position and rotation, as a root of the active scene or under a parent.
SceneObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// A clone of a live object and its children, at the original's world placement, as a root of
// the active scene.
SceneObject* Instantiate(const SceneObject& original);
// A clone under parent: worldPositionStays keeps the original's world placement, otherwise
// its local placement is taken as the clone's local placement.
SceneObject* Instantiate(const SceneObject& original, Transform& parent,
                         bool worldPositionStays = false);

}  // namespace engine
