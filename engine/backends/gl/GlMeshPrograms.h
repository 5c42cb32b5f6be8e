#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/backends/gl/GlObject.h"
#include "engine/core/Math.h"
#include "engine/render/SurfaceLook.h"

namespace engine {

// What every mesh of a frame is drawn with: the camera, the sun and the water's clock.
struct MeshFrameValues {
    Matrix4 viewProjection{1.0f};
    Vector3 toLight{0.0f, 1.0f, 0.0f};
    Vector3 lightColor{1.0f};
    Vector3 ambient{0.0f};
    Vector3 cameraPosition{0.0f};
    float time = 0.0f;
};

// The mesh shader built once per shading variant, with where each takes its frame values.
class GlMeshPrograms {
  public:
    static constexpr std::size_t kVariants = 4;

    explicit GlMeshPrograms(GlObjectCounter& counter) : counter_(counter) {}

    bool Initialize(std::string& error);
    void Release();

    // Gives every variant the frame's values; leaves none bound.
    void SetFrame(const MeshFrameValues& values);
    void Use(Shading shading);

  private:
    struct Variant {
        GlObject program;
        GLint viewProjection = -1;
        GLint toLight = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
        GLint cameraPosition = -1;
        GLint time = -1;
    };

    GlObjectCounter& counter_;
    std::array<Variant, kVariants> variants_;
};

}  // namespace engine
