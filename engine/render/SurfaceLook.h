#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

// Which of the mesh shader's variants a surface needs. Each is a shader of its own, so that
// the ripples and the lighting cost nothing where they would not show: a software rasteriser
// runs both sides of a branch on every pixel.
enum class Shading : std::uint8_t {
    Lit,
    Water,
    Unlit,
    Textured,
};

// How a mesh is shaded, read off its shared materials:
//   "_Color"       base colour (white when absent); its alpha times "_Alpha" (when present)
//                  is the opacity, and anything below 1 is drawn see-through
//   "_Glossiness"  0..1, the strength and tightness of the light's highlight
//   "_Metallic"    0..1, tints the highlight with the base colour and darkens the diffuse
//   shader "...Unlit..."  no lighting: the colour as it is
//   shader "...Water..."  ripples the highlight at "_WaveSpeed" (1 when absent)
//   texture "_Texture"    shown unlit across the mesh's uvs, tinted by the colour (a video's
//                         frames); it takes the first material's alone, whatever the others

// Several materials on one mesh are layers of its one surface. When any of them has the
// blend float, the surface is the blend-weighted sum of those that have it (so two water
// materials whose blends add up to 1 cross-fade); with a single material, no blend float, or
// a total weight of 0, the first material alone is used.
struct SurfaceLook {
    static constexpr std::string_view kBlendProperty = "_Blend";
    static constexpr std::string_view kTextureProperty = "_Texture";

    Color color = Color::White();
    float glossiness = 0.0f;
    float metallic = 0.0f;
    float waveSpeed = 0.0f;
    bool unlit = false;
    // Lives as long as the material that holds it; read within the frame that gathered it.
    const Texture* texture = nullptr;

    bool Transparent() const { return color.a < 0.999f; }
    Shading ShadingOf() const;

    static SurfaceLook Of(const Material& material);
    static SurfaceLook Of(std::span<const std::shared_ptr<Material>> materials);
};

// What the background shows, read off the skybox material:
//   "_Top" / "_Bottom"            a vertical gradient from straight up to straight down
//   "_SkyTint" / "_GroundColor"   the same, for procedural skies
//   "_Tint" or "_Color"           one colour
// times "_Exposure" when present. Without a skybox, or one with none of these colours, the
// camera's clear colour fills the background.
struct SkyLook {
    Color top;
    Color bottom;

    static SkyLook Of(const Material* skybox, Color clearColor);
};

}  // namespace engine
