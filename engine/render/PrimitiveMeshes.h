#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// The built-in shapes, made once per run on first use and shared by every filter that shows
// them (they never change). Sizes, centred on the origin:
//   cube      1 x 1 x 1, 24 vertices (4 per face, so each face has flat normals)
//   sphere    diameter 1
//   capsule   diameter 1, height 2 along Y (hemispheres centred at y = +-0.5)
//   cylinder  diameter 1, height 2 along Y, with flat caps
//   plane     10 x 10 in XZ facing +Y, 10 x 10 cells
//   quad      1 x 1 in XY facing -Z (towards a camera looking along +Z)
class PrimitiveMeshes {
  public:
    static constexpr int kRoundSegments = 24;   // around Y for sphere, capsule and cylinder
    static constexpr int kSphereRings = 16;     // pole to pole
    static constexpr int kCapsuleCapRings = 8;  // pole to equator of each hemisphere
    static constexpr int kPlaneCells = 10;      // per side

    // Null for PrimitiveType::None.
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);

    // Each call makes a new mesh; Get() keeps one of each.
    static Mesh Build(PrimitiveType type);
};

}  // namespace engine
