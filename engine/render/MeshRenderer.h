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
// OwnMaterial() gives the renderer a material of its own instead of the first shared one: a
// copy made on the first call, which then takes the first place in its list (SharedMaterial()
// returns it from then on), so that what is set on it shows on this renderer only. Setting the
// shared materials again drops the copy. Files and clones carry the material it was copied
// from: the copy's values are run-time state.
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

    // This renderer's own copy of its first material, made the first time it is asked for (an
    // empty material when there is none); the same copy after that.
    std::shared_ptr<Material> OwnMaterial();
    bool HasOwnMaterial() const;

    void Fields(FieldVisitor& visitor) override;

  private:
    // The materials as files hold them: the own copy's source in its place.
    std::vector<std::shared_ptr<Material>> FileMaterials() const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::shared_ptr<Material> own_;
    std::shared_ptr<Material> ownSource_;
};

}  // namespace engine
