/*
 * Keeps the named shape and the mesh shown in step: setting a mesh clears the shape, and setting
 * or reading a shape replaces the mesh.
 */
#include "engine/render/MeshFilter.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

void MeshFilter::SetPrimitive(PrimitiveType type) {
    primitive_ = type;
    mesh_ = PrimitiveMeshes::Get(type);
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
    primitive_ = PrimitiveType::None;
    mesh_ = std::move(mesh);
}

void MeshFilter::Fields(FieldVisitor& visitor) {
    visitor("mesh", primitive_);
    if (visitor.IsReading()) {
        mesh_ = PrimitiveMeshes::Get(primitive_);
    }
}

}  // namespace engine
