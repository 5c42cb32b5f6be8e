/*
 * Turns a material's named floats, colours, texture and shader name into plain values for drawing
 * meshes and the background. The look of several materials is built from the single-material look
 * of each layer, and falls back to the first non-null material when there is nothing to blend.
 * Absent properties get defaults, so a partly filled material still yields a complete look. No
 * state is kept between calls.
 */
#include "engine/render/SurfaceLook.h"

#include <algorithm>
#include <string>

#include "engine/render/Material.h"

namespace engine {
namespace {

float FloatOr(const Material& material, std::string_view name, float fallback) {
    const auto& floats = material.Floats();
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

// Points into the material's own map, so use the result only while the material and that entry
// live.
const Color* FindColor(const Material& material, std::string_view name) {
    const auto& colors = material.Colors();
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

// Alpha keeps its value, and the scaled channels are not clamped, so an exposure above 1 can push
// them past 1.
Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

// The order of the tests is the priority: a texture beats unlit, and unlit beats water. A water
// surface whose wave speed is 0 counts as Lit.
Shading SurfaceLook::ShadingOf() const {
    if (texture != nullptr) {
        return Shading::Textured;
    }
    if (unlit) {
        return Shading::Unlit;
    }
    return waveSpeed > 0.0f ? Shading::Water : Shading::Lit;
}

SurfaceLook SurfaceLook::Of(const Material& material) {
    SurfaceLook look;
    if (const Color* color = FindColor(material, "_Color")) {
        look.color = *color;
    }
    // Opacity is a product: a colour alpha of 0.5 with "_Alpha" 0.5 gives 0.25.
    look.color.a = std::clamp(look.color.a * FloatOr(material, "_Alpha", 1.0f), 0.0f, 1.0f);
    look.glossiness = std::clamp(FloatOr(material, "_Glossiness", 0.0f), 0.0f, 1.0f);
    look.metallic = std::clamp(FloatOr(material, "_Metallic", 0.0f), 0.0f, 1.0f);
    look.texture = material.GetTexture(kTextureProperty).get();
    const std::string& shader = material.Shader();
    look.unlit = shader.find("Unlit") != std::string::npos;
    if (shader.find("Water") != std::string::npos) {
        look.waveSpeed = FloatOr(material, "_WaveSpeed", 1.0f);
    }
    return look;
}

SurfaceLook SurfaceLook::Of(std::span<const std::shared_ptr<Material>> materials) {
    const Material* first = nullptr;
    SurfaceLook blended;
    blended.color = {0.0f, 0.0f, 0.0f, 0.0f};
    float totalWeight = 0.0f;
    bool anyBlend = false;
    for (const auto& material : materials) {
        if (material == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = material.get();
        }
        const auto& floats = material->Floats();
        const auto blend = floats.find(kBlendProperty);
        if (blend == floats.end()) {
            continue;
        }
        // Set even for a weight of 0; the total weight is what tells whether anything was added.
        anyBlend = true;
        const float weight = std::clamp(blend->second, 0.0f, 1.0f);
        const SurfaceLook layer = Of(*material);
        blended.color.r += layer.color.r * weight;
        blended.color.g += layer.color.g * weight;
        blended.color.b += layer.color.b * weight;
        blended.color.a += layer.color.a * weight;
        blended.glossiness += layer.glossiness * weight;
        blended.metallic += layer.metallic * weight;
        blended.waveSpeed += layer.waveSpeed * weight;
        // One unlit layer makes the whole surface unlit, whatever its weight.
        blended.unlit = blended.unlit || layer.unlit;
        totalWeight += weight;
    }
    if (first == nullptr) {
        return {};
    }
    const auto present = std::count_if(materials.begin(), materials.end(),
                                       [](const auto& material) { return material != nullptr; });
    const bool textured = first->GetTexture(kTextureProperty) != nullptr;
    // The weight test also keeps the divisions below from dividing by zero.
    if (present < 2 || !anyBlend || totalWeight <= 0.0f || textured) {
        return Of(*first);
    }
    // The colours add as they are; the shading values are averaged so that a half-way blend
    // does not shine twice as much.
    blended.color.a = std::min(blended.color.a, 1.0f);
    // Two layers of glossiness 0.8 at weight 0.25 each sum to 0.4; divided by 0.5 that is 0.8
    // again.
    blended.glossiness /= totalWeight;
    blended.metallic /= totalWeight;
    blended.waveSpeed /= totalWeight;
    return blended;
}

SkyLook SkyLook::Of(const Material* skybox, Color clearColor) {
    if (skybox == nullptr) {
        return {clearColor, clearColor};
    }
    const float exposure = FloatOr(*skybox, "_Exposure", 1.0f);
    // Yields the top colour only when both are present, so a material with half a pair falls
    // through to the next choice.
    const auto pair = [&](std::string_view top, std::string_view bottom) -> const Color* {
        return FindColor(*skybox, top) != nullptr && FindColor(*skybox, bottom) != nullptr
                   ? FindColor(*skybox, top)
                   : nullptr;
    };
    if (const Color* top = pair("_Top", "_Bottom")) {
        return {Scaled(*top, exposure), Scaled(*FindColor(*skybox, "_Bottom"), exposure)};
    }
    if (const Color* top = pair("_SkyTint", "_GroundColor")) {
        return {Scaled(*top, exposure), Scaled(*FindColor(*skybox, "_GroundColor"), exposure)};
    }
    // "_Tint" wins when both exist; the one colour fills both ends of the gradient.
    for (std::string_view name : {std::string_view("_Tint"), std::string_view("_Color")}) {
        if (const Color* color = FindColor(*skybox, name)) {
            return {Scaled(*color, exposure), Scaled(*color, exposure)};
        }
    }
    return {clearColor, clearColor};
}

}  // namespace engine
