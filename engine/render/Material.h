#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader by name and the values it is drawn with: named floats, named colours and named
// textures made in code (a video's frames; files hold none). Materials loaded from files are
// shared by every user, so a change made through one user is seen by all. Floats, colours and
// textures are separate sets of names.
class Material {
  public:
    explicit Material(std::string shader = {}) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // The file's name without ".material.json"; empty for one made in code until set.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(std::string_view name, float value);
    // 0 when the material has no float of that name.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // All zeros (Color::Clear()) when the material has no colour of that name.
    Color GetColor(std::string_view name) const;
    // Null clears it.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    // Null when the material has no texture of that name.
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    // A float or a colour of that name.
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

  private:
    std::string shader_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

// Materials are `*.material.json` files, referred to as {"asset": "materials/Sky.material.json"}:
//
//   { "shader": "Skybox/Procedural",
//     "floats": { "_Exposure": 1.3, "_AtmosphereThickness": 1 },
//     "colors": { "_SkyTint": [0.5, 0.5, 0.5], "_GroundColor": "#369ABCFF" } }
//
// "shader" is required text. "floats" maps names to finite numbers and "colors" maps names to
// colours ([r, g, b(, a)] or "#RRGGBB(AA)"); both may be absent. Any other key, a value of the
// wrong kind, or a name used for both a float and a colour fails the whole file.
template <>
struct AssetTraits<Material> {
    static constexpr std::string_view kKind = "material";
    static std::shared_ptr<Material> Load(const std::filesystem::path& file, std::string& error);
};

// The file format above, from JSON already parsed; null with `error` set when invalid.
std::shared_ptr<Material> MaterialFromJson(const Json& document, std::string& error);

}  // namespace engine
