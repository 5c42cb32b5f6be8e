#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LowDetailMeshes.h"
#include "engine/render/SurfaceLook.h"

namespace engine {

class Camera;
class Material;
class MeshRenderer;
struct Mesh;

// What the vertex shader reads per drawn mesh.
struct MeshInstanceData {
    float model[16];
    // The rotation of normals (the model's cofactor matrix, signed), by columns.
    float normal[9];
    float color[4];
    // glossiness, metallic, unlit (0 or 1), wave speed
    float surface[4];
};
static_assert(sizeof(MeshInstanceData) == 33 * sizeof(float));

// One mesh to draw. Draws of one mesh with the same winding and shading sit next to each
// other, so that each such run is one instanced draw; their instances are consecutive too.
struct MeshDraw {
    // The filter's own pointer: it keeps the mesh for the frame and names it for the cache.
    const std::shared_ptr<const Mesh>* mesh = nullptr;
    std::uint32_t instance = 0;
    // Of the bounds' middle, along the view; and of their far side.
    float depth = 0.0f;
    float reach = 0.0f;
    // A mirroring scale turns the triangles' winding over.
    bool mirrored = false;
    Shading shading = Shading::Lit;
    // What a textured surface shows; null for the others.
    const Texture* texture = nullptr;

    // Whether the two can be drawn by one instanced draw.
    bool SameRun(const MeshDraw& other) const {
        return mesh->get() == other.mesh->get() && mirrored == other.mirrored &&
               shading == other.shading && texture == other.texture;
    }
};

// The 3D half of a frame, gathered from the loaded scenes on the CPU: the main camera, its
// matrices and the meshes to draw with their instance data. Round built-in shapes that cover
// only a few pixels are drawn with coarser stand-ins. Allocates only while it grows.
class SceneDrawList {
  public:
    // The camera the renderer draws through: the first live camera (scene by scene in load
    // order, object by object) whose object has a live camera brain; else the first live one.
    static Camera* FindMainCamera();

    // Walks the loaded scenes once; the frame is `width` x `height` pixels.
    void Gather(int width, int height);

    const Camera* MainCamera() const { return camera_; }
    const Matrix4& View() const { return view_; }
    const Matrix4& Projection() const { return projection_; }
    // Projection() * View().
    const Matrix4& ViewProjection() const { return viewProjection_; }
    Vector3 CameraPosition() const { return cameraPosition_; }
    const SkyLook& Sky() const { return sky_; }

    // In runs of one mesh, winding and shading, each near to far; the runs by how far back
    // they reach, nearest first.
    const std::vector<MeshDraw>& Opaque() const { return opaque_; }
    // Far to near.
    const std::vector<MeshDraw>& Transparent() const { return transparent_; }
    // Opaque draws' instances first, then the transparent ones, each in draw order.
    const std::vector<MeshInstanceData>& Instances() const { return ordered_; }
    // Meshes left out for lying outside the view.
    std::size_t CulledCount() const { return culled_; }

  private:
    struct Candidate {
        const MeshRenderer* renderer;
        const std::shared_ptr<const Mesh>* mesh;
        Matrix4 model;
    };

    void Collect(int width, int height);
    struct Run {
        std::size_t start;
        std::size_t end;
        float reach;
    };

    void Place(const Candidate& candidate, const std::array<Vector4, 6>& planes);
    // The mesh to draw: a coarser stand-in when the shape covers only a few pixels.
    const std::shared_ptr<const Mesh>* DetailFor(const Candidate& candidate, Vector3 centre) const;
    const SurfaceLook& LookOf(const MeshRenderer& renderer);
    void Order();
    void OrderOpaque();

    Camera* camera_ = nullptr;
    Matrix4 view_{1.0f};
    Matrix4 projection_{1.0f};
    Matrix4 viewProjection_{1.0f};
    Vector3 cameraPosition_{0.0f};
    SkyLook sky_;
    std::vector<Candidate> candidates_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    std::vector<Run> runs_;
    std::vector<MeshDraw> byRun_;
    std::vector<MeshInstanceData> instances_;
    std::vector<MeshInstanceData> ordered_;
    // Looks of the frame's single-material renderers by material: materials are shared, so a
    // frame reads few of them.
    std::vector<std::pair<const Material*, SurfaceLook>> looks_;
    SurfaceLook multiLook_;
    std::size_t culled_ = 0;
    LowDetailMeshes lowDetail_;
    float pixelsPerUnitAtDepthOne_ = 0.0f;
};

}  // namespace engine
