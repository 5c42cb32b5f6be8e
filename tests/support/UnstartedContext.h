#pragma once

#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Context.h"

namespace testsupport {

// A context whose object is inactive, so that its start-up never runs: enough to hand to a
// manager's Initialize when a test checks one manager on its own.
inline OrvFramework::Fw::Context& AddUnstartedContext(engine::Scene& scene,
                                                      std::string objectName = "GameSystem") {
    engine::SceneObject& object = scene.CreateObject(std::move(objectName));
    object.SetActive(false);
    return object.AddComponent<OrvFramework::Fw::Context>();
}

}  // namespace testsupport
