/*
 * Switches its object off, and optionally destroys it, once a physics step finds that the object's
 * scene is not the active one.
 */
#include "framework/fw/AutoInactive.h"

#include "engine/core/Fields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace OrvFramework::Fw {
namespace {

bool IsInActiveScene(const engine::SceneObject& object) {
    const engine::Scene* own = object.GetScene();
    const engine::Scene* active = engine::SceneSystem::ActiveScene();
    // A missing scene on either side counts as not active, so the object is switched off then too.
    // Two scenes with the same name count as one.
    return own != nullptr && active != nullptr && own->Name() == active->Name();
}

}  // namespace

void AutoInactive::Fields(engine::FieldVisitor& v) {
    v("_destroy", _destroy);
}

void AutoInactive::OnPhysicsStep() {
    engine::SceneObject& object = Owner();
    if (IsInActiveScene(object)) {
        return;
    }
    object.SetActive(false);
    if (_destroy) {
        engine::Destroy(&object);
    }
}

}  // namespace OrvFramework::Fw
