#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// The mesh an object shows (drawn by the MeshRenderer beside it). Files name a built-in shape:
// "mesh": "cube". A mesh set from code is shared, not copied, and is not written to files (the
// filter then writes "none").
class MeshFilter final : public Behaviour {
    ORV_COMPONENT(MeshFilter)

  public:
    PrimitiveType Primitive() const { return primitive_; }
    // Shows the shared built-in mesh of that shape (none: no mesh).
    void SetPrimitive(PrimitiveType type);

    // Null when there is no mesh.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    void Fields(FieldVisitor& visitor) override;

  private:
    PrimitiveType primitive_ = PrimitiveType::None;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
