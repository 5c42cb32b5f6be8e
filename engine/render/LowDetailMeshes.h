#pragma once

#include <array>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Coarser stand-ins for the round built-in shapes (sphere, capsule, cylinder), with the same
// size, placement, winding and normals, for when one covers only a few pixels: a litter-strewn
// beach is hundreds of shapes a dozen pixels wide, and a software rasteriser pays for every
// triangle. Spheres are cut from an octahedron, whose triangles are all alike (rings of
// latitude crowd thin ones around the poles), and flat ends are filled without a middle
// vertex.
class LowDetailMeshes {
  public:
    struct Level {
        int segments;
        // Times each octahedron edge is halved: 2 gives arcs of 22.5 degrees, 1 of 45.
        int sphereSubdivisions;
        int capsuleCapRings;
        // Shapes whose round outline is at most this many pixels in radius use it.
        float maxPixelRadius;
    };
    // From the finest to the coarsest; each keeps the outline within about a pixel of the
    // true circle at its largest size.
    static constexpr std::array<Level, 2> kLevels{{{12, 2, 3, 24.0f}, {8, 1, 2, 10.0f}}};

    LowDetailMeshes();

    // The coarsest stand-in for a built-in mesh (as PrimitiveMeshes::Get shares it) that suits
    // its size on the screen; null when it needs its full detail or has no stand-in.
    const std::shared_ptr<const Mesh>* For(const Mesh* mesh, float pixelRadius) const;
    // Whether there are stand-ins for the mesh at all.
    bool Covers(const Mesh* mesh) const;
    // The local axes along which the mesh is round: a cylinder's height does not make its
    // outline any less smooth. Zero for meshes without stand-ins.
    Vector3 RoundAxes(const Mesh* mesh) const;

    static Mesh Build(PrimitiveType type, const Level& level);

  private:
    struct Shape {
        const Mesh* full = nullptr;
        Vector3 roundAxes{1.0f};
        std::array<std::shared_ptr<const Mesh>, kLevels.size()> coarse;
    };
    std::array<Shape, 3> shapes_;
    // Holds the built-in meshes, so that their addresses stay theirs.
    std::array<std::shared_ptr<const Mesh>, 3> full_;
};

}  // namespace engine
