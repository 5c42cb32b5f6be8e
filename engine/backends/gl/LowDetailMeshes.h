#pragma once

#include <array>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Coarser stand-ins for the round built-in shapes (sphere, capsule, cylinder), with the same
// size, placement, winding and normals, for when one covers only a few pixels: a litter-strewn
// beach is hundreds of shapes a dozen pixels wide, and a software rasteriser pays for every
// triangle.
class LowDetailMeshes {
  public:
    static constexpr int kSegments = 12;
    static constexpr int kSphereRings = 8;
    static constexpr int kCapsuleCapRings = 3;
    // Shapes whose bounding sphere is at most this many pixels across in radius use them.
    static constexpr float kMaxPixelRadius = 24.0f;

    LowDetailMeshes();

    // The coarse stand-in for a built-in mesh (as PrimitiveMeshes::Get shares it), or null.
    const std::shared_ptr<const Mesh>* For(const Mesh* mesh) const;

    static Mesh Build(PrimitiveType type);

  private:
    struct Pair {
        const Mesh* full = nullptr;
        std::shared_ptr<const Mesh> coarse;
    };
    std::array<Pair, 3> pairs_;
    // Holds the built-in meshes, so that their addresses stay theirs.
    std::array<std::shared_ptr<const Mesh>, 3> full_;
};

}  // namespace engine
