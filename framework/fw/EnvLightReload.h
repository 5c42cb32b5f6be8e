#pragma once

#include <memory>

#include "engine/async/BoundTask.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace OrvFramework::Fw {

// Makes the lighting follow the scene that is shown: once its scene has become the active
// scene, it asks for the ambient environment lighting to be refreshed and then sets its
// material as the skybox. It waits for as long as its scene is loaded but not active.
//
// File fields: "skyBoxMaterial" ({"asset": "materials/x.material.json"} or null).
class EnvLightReload final : public engine::Behaviour {
    ORV_COMPONENT(EnvLightReload)

  public:
    EnvLightReload() = default;

    const std::shared_ptr<engine::Material>& SkyBoxMaterial() const { return skyBoxMaterial; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::BoundTask<> Start();

    std::shared_ptr<engine::Material> skyBoxMaterial;
};

}  // namespace OrvFramework::Fw
