#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the mesh of the MeshFilter beside it with shared materials, one per submesh (the
// built-in shapes have one). The materials are shared, not copied: changing a property of one
// changes everything drawn with it. Drawn while the component is live (its enabled flag is the
// component's).
//
//   { "type": "MeshRenderer", "materials": [ { "asset": "materials/water.material.json" } ] }
class MeshRenderer final : public Behaviour {
    ORV_COMPONENT(MeshRenderer)

  public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    // Makes it the first material (the only one when there was none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void Fields(FieldVisitor& visitor) override;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
