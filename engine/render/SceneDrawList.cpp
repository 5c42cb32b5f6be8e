/*
 * Turns the loaded scenes into ordered mesh draws for one frame. Gather() runs the steps:
 * Collect() clears the last frame's lists, picks the camera and notes the candidates; Place()
 * drops those out of view and writes draw and instance data for the rest; Order() sorts the draws
 * and lays out the instances to match. Candidates and draws point into the mesh filters instead of
 * holding the meshes, so the scene must not change while they are in use.
 */
#include "engine/render/SceneDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// What one object brings to the frame, found in a single pass over its components (the type
// names are compared rather than cast, as the walk visits every object of every scene).
struct ObjectParts {
    // Each pointer ends up at the last component of its type, live or not, so the code using the
    // renderer and camera checks IsLive() itself.
    const MeshRenderer* renderer = nullptr;
    const MeshFilter* filter = nullptr;
    Camera* camera = nullptr;
    bool brain = false;

    explicit ObjectParts(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const std::string_view type = component->TypeName();
            if (type == MeshRenderer::kTypeName) {
                // static_cast checks nothing at run time: the type name just compared is what
                // makes it valid.
                renderer = static_cast<const MeshRenderer*>(component.get());
            } else if (type == MeshFilter::kTypeName) {
                filter = static_cast<const MeshFilter*>(component.get());
            } else if (type == Camera::kTypeName) {
                camera = static_cast<Camera*>(component.get());
            } else if (type == Camera::kBrainTypeName) {
                brain = brain || component->IsLive();
            }
        }
    }
};

bool Drawable(const SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy() && !object->IsDestroying();
}

// The planes of the view volume, each facing inwards and normalised.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& viewProjection) {
    const auto row = [&](int i) {
        return Vector4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                       viewProjection[3][i]);
    };
    // A point is in view when x, y and z each lie between -w and w in clip space. For x, -w <= x
    // means dot(row(3) + row(0), p) >= 0, and x <= w means dot(row(3) - row(0), p) >= 0.
    std::array<Vector4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                  row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vector4& plane : planes) {
        const float length = glm::length(Vector3(plane));
        // Dividing by the normal's length turns the plane test into a distance in world units,
        // which OutsideView() compares with a radius.
        if (length > 0.0f) {
            plane /= length;
        }
    }
    return planes;
}

bool OutsideView(const std::array<Vector4, 6>& planes, Vector3 centre, float radius) {
    for (const Vector4& plane : planes) {
        // Out only when wholly behind one plane: with radius 2, a distance of -3 is out and -1
        // stays. A sphere near a corner can pass all six planes unseen, which costs a draw but
        // hides nothing.
        if (glm::dot(Vector3(plane), centre) + plane.w < -radius) {
            return true;
        }
    }
    return false;
}

void WriteInstance(const Matrix4& model, const SurfaceLook& look, MeshInstanceData& data) {
    std::memcpy(data.model, &model[0][0], sizeof(data.model));
    const Vector3 x(model[0]);
    const Vector3 y(model[1]);
    const Vector3 z(model[2]);
    // The cofactor matrix turns normals like the inverse transpose without dividing by the
    // determinant; its sign keeps mirrored normals facing out.
    const float sign = glm::dot(x, glm::cross(y, z)) < 0.0f ? -1.0f : 1.0f;
    // For a scale of (2, 1, 1) the columns are (1, 0, 0), (0, 2, 0) and (0, 0, 2): the inverse
    // transpose times the determinant, 2. Directions come out right but lengths do not, so normals
    // need normalising after use.
    const Vector3 columns[3] = {glm::cross(y, z) * sign, glm::cross(z, x) * sign,
                                glm::cross(x, y) * sign};
    for (int c = 0; c < 3; ++c) {
        data.normal[c * 3 + 0] = columns[c].x;
        data.normal[c * 3 + 1] = columns[c].y;
        data.normal[c * 3 + 2] = columns[c].z;
    }
    data.color[0] = look.color.r;
    data.color[1] = look.color.g;
    data.color[2] = look.color.b;
    data.color[3] = look.color.a;
    data.surface[0] = look.glossiness;
    data.surface[1] = look.metallic;
    data.surface[2] = look.unlit ? 1.0f : 0.0f;
    data.surface[3] = look.waveSpeed;
}

}  // namespace

// The first live camera whose object also has a live brain wins; failing that, the first live
// camera in scene order, or null. Collect() follows the same rule in its own walk, so change both
// together.
Camera* SceneDrawList::FindMainCamera() {
    Camera* first = nullptr;
    for (Scene* scene : SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!Drawable(object.get())) {
                continue;
            }
            const ObjectParts parts(*object);
            if (parts.camera == nullptr || !parts.camera->IsLive()) {
                continue;
            }
            if (parts.brain) {
                return parts.camera;
            }
            if (first == nullptr) {
                first = parts.camera;
            }
        }
    }
    return first;
}

void SceneDrawList::Gather(int width, int height) {
    Collect(width, height);
    // Must follow Collect(), which sets the matrix for this frame.
    const auto planes = FrustumPlanes(viewProjection_);
    for (const Candidate& candidate : candidates_) {
        Place(candidate, planes);
    }
    Order();
}

void SceneDrawList::Collect(int width, int height) {
    candidates_.clear();
    looks_.clear();
    opaque_.clear();
    transparent_.clear();
    instances_.clear();
    culled_ = 0;
    camera_ = nullptr;
    Camera* firstCamera = nullptr;
    for (Scene* scene : SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!Drawable(object.get())) {
                continue;
            }
            const ObjectParts parts(*object);
            if (parts.camera != nullptr && parts.camera->IsLive()) {
                if (firstCamera == nullptr) {
                    firstCamera = parts.camera;
                }
                if (parts.brain && camera_ == nullptr) {
                    camera_ = parts.camera;
                }
            }
            if (parts.renderer != nullptr && parts.renderer->IsLive() && parts.filter != nullptr &&
                parts.filter->SharedMesh() != nullptr) {
                // Keeps the address of the filter's own pointer, not a copy of it, so the filter
                // has to outlive the candidate and its draw.
                candidates_.push_back({parts.renderer, &parts.filter->SharedMesh(),
                                       object->GetTransform().LocalToWorldMatrix()});
            }
        }
    }
    if (camera_ == nullptr) {
        camera_ = firstCamera;
    }
    const Color clear = camera_ != nullptr ? camera_->ClearColor() : Color{0.1f, 0.1f, 0.12f, 1.0f};
    sky_ = SkyLook::Of(RenderSettings::Skybox().get(), clear);
    // Without a camera Place() returns at once, so no mesh is drawn; the sky look is already set
    // from the fallback colour.
    if (camera_ == nullptr) {
        view_ = projection_ = viewProjection_ = Matrix4(1.0f);
        cameraPosition_ = Vector3(0.0f);
        return;
    }
    view_ = camera_->WorldToCameraMatrix();
    projection_ = camera_->ProjectionMatrixFor(
        Vector2(static_cast<float>(width), static_cast<float>(height)));
    viewProjection_ = projection_ * view_;
    // Clip space is 2 high across the whole image, hence the half. With a projection scale of 1
    // and a height of 1080, one unit at depth 1 covers 540 pixels.
    pixelsPerUnitAtDepthOne_ = std::abs(projection_[1][1]) * static_cast<float>(height) * 0.5f;
    cameraPosition_ = camera_->GetTransform().Position();
}

const SurfaceLook& SceneDrawList::LookOf(const MeshRenderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    // Only a list of exactly one material can be found again by its pointer; others, the empty
    // list included, are worked out each time. Use the result before the next call, which may
    // overwrite multiLook_ or add to looks_.
    if (materials.size() != 1) {
        multiLook_ = SurfaceLook::Of(materials);
        return multiLook_;
    }
    const Material* key = materials.front().get();
    for (const auto& [material, look] : looks_) {
        if (material == key) {
            return look;
        }
    }
    looks_.emplace_back(key, SurfaceLook::Of(materials));
    return looks_.back().second;
}

void SceneDrawList::Place(const Candidate& candidate, const std::array<Vector4, 6>& planes) {
    if (camera_ == nullptr) {
        return;
    }
    const Mesh& mesh = **candidate.mesh;
    const Vector3 centre = Vector3(candidate.model * Vector4(mesh.BoundsCenter(), 1.0f));
    // A box of zero size says nothing about how far the mesh extends, so such a mesh is neither
    // culled nor given a coarser version.
    const bool bounded = mesh.BoundsSize() != Vector3(0.0f);
    // The largest axis scale keeps the sphere around the mesh when scaling is uneven: a unit
    // cube's 0.866 becomes 2.6 at scale (1, 3, 1).
    const float scale = std::max({glm::length(Vector3(candidate.model[0])),
                                  glm::length(Vector3(candidate.model[1])),
                                  glm::length(Vector3(candidate.model[2]))});
    const float radius = glm::length(mesh.BoundsSize()) * 0.5f * scale;
    if (bounded && OutsideView(planes, centre, radius)) {
        ++culled_;
        return;
    }
    const SurfaceLook& look = LookOf(*candidate.renderer);
    if (look.color.a <= 0.0f) {
        return;
    }
    MeshDraw draw;
    draw.mesh = bounded ? DetailFor(candidate, centre) : candidate.mesh;
    // The place the instance is about to take in instances_; Order() renumbers it.
    draw.instance = static_cast<std::uint32_t>(instances_.size());
    draw.depth = (view_ * Vector4(centre, 1.0f)).z;
    // The far side of the bounding sphere; the sorts treat a larger depth as farther away.
    draw.reach = draw.depth + radius;
    // A negative determinant means the matrix mirrors the mesh, which reverses the winding of its
    // triangles on screen.
    draw.mirrored = glm::determinant(glm::mat3(candidate.model)) < 0.0f;
    draw.shading = look.ShadingOf();
    draw.texture = look.texture;
    instances_.emplace_back();
    WriteInstance(candidate.model, look, instances_.back());
    (look.Transparent() ? transparent_ : opaque_).push_back(draw);
}

const std::shared_ptr<const Mesh>* SceneDrawList::DetailFor(const Candidate& candidate,
                                                            Vector3 centre) const {
    const Mesh& mesh = **candidate.mesh;
    if (!lowDetail_.Covers(&mesh)) {
        return candidate.mesh;
    }
    // The largest radius of the shape's round outline, on screen.
    const Vector3 half = mesh.BoundsSize() * 0.5f * lowDetail_.RoundAxes(&mesh);
    const float extent = std::max({glm::length(Vector3(candidate.model[0])) * half.x,
                                   glm::length(Vector3(candidate.model[1])) * half.y,
                                   glm::length(Vector3(candidate.model[2])) * half.z});
    const float w = (viewProjection_ * Vector4(centre, 1.0f)).w;
    // An extent of 0.5 at w = 10 with 540 pixels per unit gives 27 pixels. The floor on w avoids
    // dividing by zero or a negative number when the centre is at or behind the camera; the size
    // then comes out very large.
    const float pixels = extent * pixelsPerUnitAtDepthOne_ / std::max(w, 1e-3f);
    const auto* coarse = lowDetail_.For(&mesh, pixels);
    return coarse != nullptr ? coarse : candidate.mesh;
}

void SceneDrawList::Order() {
    OrderOpaque();
    // Far to near, so that each surface blends over what lies behind it. The stable sort keeps
    // scene order at equal depth.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
    ordered_.clear();
    for (auto* list : {&opaque_, &transparent_}) {
        for (MeshDraw& draw : *list) {
            // Copies instance data into draw order, opaque first, so neighbouring draws have
            // neighbouring instances. If the first draw held instance 7, its data moves to place 0
            // and its index becomes 0.
            ordered_.push_back(instances_[draw.instance]);
            draw.instance = static_cast<std::uint32_t>(ordered_.size() - 1);
        }
    }
}

// Runs of one mesh, each near to far, and the runs by how far back they reach: what lies in
// front is drawn first, so the depth test spares the shading of what it hides (the ground,
// which reaches farthest, shades only what the litter on it leaves uncovered).
void SceneDrawList::OrderOpaque() {
    // The keys before depth only bring like draws together, as the scan below joins neighbours
    // alone. Which group comes first does not matter here, since the runs are sorted again by
    // reach.
    std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.mirrored != b.mirrored) {
            return b.mirrored;
        }
        if (a.shading != b.shading) {
            return a.shading < b.shading;
        }
        if (a.mesh->get() != b.mesh->get()) {
            return a.mesh->get() < b.mesh->get();
        }
        if (a.texture != b.texture) {
            return std::less<const Texture*>()(a.texture, b.texture);
        }
        return a.depth < b.depth;
    });
    runs_.clear();
    for (std::size_t start = 0; start < opaque_.size();) {
        Run run{start, start, opaque_[start].reach};
        // `end` is one past the run's last draw. The first comparison is of the starting draw with
        // itself, and it has to match for the outer loop to advance.
        while (run.end < opaque_.size() && opaque_[run.end].SameRun(opaque_[start])) {
            run.reach = std::max(run.reach, opaque_[run.end].reach);
            ++run.end;
        }
        runs_.push_back(run);
        start = run.end;
    }
    // A ground run reaching 100 goes after a run of stones reaching 20, even if the ground's
    // centre is nearer.
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const Run& a, const Run& b) { return a.reach < b.reach; });
    byRun_.clear();
    for (const Run& run : runs_) {
        byRun_.insert(byRun_.end(), opaque_.begin() + static_cast<std::ptrdiff_t>(run.start),
                      opaque_.begin() + static_cast<std::ptrdiff_t>(run.end));
    }
    opaque_.swap(byRun_);
}

}  // namespace engine
