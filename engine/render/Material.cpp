/*
 * Keeps a material's named floats, colours and textures, and reads materials from JSON files.
 * Loading passes from the file to MaterialFromJson, which checks the keys and the shader name,
 * then fills floats and colours through the same setters other callers use. A failed check in the
 * document puts a message in the error string and yields null, so a half-filled material is never
 * handed out. The material's name is taken from the file name once reading has succeeded.
 */
#include "engine/render/Material.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/NoObjectsReadContext.h"

namespace engine {
namespace {

constexpr std::string_view kMaterialSuffix = ".material.json";

bool ReadFloats(const Json& floats, Material& material, std::string& error) {
    if (!floats.is_object()) {
        error = "\"floats\" must map names to numbers";
        return false;
    }
    for (const auto& [name, value] : floats.items()) {
        // Values set before a bad one remain in the material; the caller drops it as a whole.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            error = fmt::format("float \"{}\" must be a finite number", name);
            return false;
        }
        material.SetFloat(name, value.get<float>());
    }
    return true;
}

bool ReadColors(const Json& colors, Material& material, std::string& error) {
    if (!colors.is_object()) {
        error = "\"colors\" must map names to colours";
        return false;
    }
    NoObjectsReadContext context;
    for (const auto& [name, value] : colors.items()) {
        // Relies on the floats having been read already. One name in both maps would make
        // HasProperty true without saying which kind it is.
        if (material.Floats().contains(name)) {
            error = fmt::format("\"{}\" is both a float and a colour", name);
            return false;
        }
        Color color;
        // Turns the codec's exception into an error message that names the colour, so a malformed
        // value is reported like the other failures.
        try {
            FieldCodec<Color>::Read(value, color, context);
        } catch (const FieldError& failure) {
            error = fmt::format("colour \"{}\": {}", name, failure.what());
            return false;
        }
        material.SetColor(name, color);
    }
    return true;
}

std::string NameOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // The strict comparison leaves a file called just ".material.json" with its full name instead
    // of an empty one. "rusty.material.json" becomes "rusty".
    if (name.size() > kMaterialSuffix.size() &&
        name.compare(name.size() - kMaterialSuffix.size(), kMaterialSuffix.size(),
                     kMaterialSuffix) == 0) {
        name.resize(name.size() - kMaterialSuffix.size());
    }
    return name;
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    // Looking the name up first means a string is built only for a new property, not each time a
    // value changes.
    if (const auto it = floats_.find(name); it != floats_.end()) {
        it->second = value;
        return;
    }
    floats_.emplace(std::string(name), value);
}

// An unset name reads as 0, just like one set to 0; HasProperty tells them apart.
float Material::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetColor(std::string_view name, Color value) {
    if (const auto it = colors_.find(name); it != colors_.end()) {
        it->second = value;
        return;
    }
    colors_.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    const auto it = colors_.find(name);
    return it != colors_.end() ? it->second : Color::Clear();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // Null removes the entry, so the map holds no null textures and GetTexture returns null only
    // for names that are not set.
    if (texture == nullptr) {
        if (const auto found = textures_.find(name); found != textures_.end()) {
            textures_.erase(found);
        }
        return;
    }
    textures_.insert_or_assign(std::string(name), std::move(texture));
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

// Looks at floats and colours only; a name that has just a texture gives false.
bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || colors_.find(name) != colors_.end();
}

std::shared_ptr<Material> MaterialFromJson(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a material file is an object with \"shader\", \"floats\" and \"colors\"";
        return nullptr;
    }
    // Unknown keys are refused so that a misspelling such as "color" is reported instead of
    // silently leaving the section out.
    for (const auto& [key, value] : document.items()) {
        if (key != "shader" && key != "floats" && key != "colors") {
            error = fmt::format("unknown key \"{}\"", key);
            return nullptr;
        }
    }
    // The shader is the one required key. Only its type is checked here, not whether a shader of
    // that name exists.
    const auto shader = document.find("shader");
    if (shader == document.end() || !shader->is_string()) {
        error = "\"shader\" must be the shader's name";
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader->get<std::string>());
    // Floats must come before colours, because ReadColors checks its names against them. A section
    // that is absent is skipped without error.
    if (const auto floats = document.find("floats");
        floats != document.end() && !ReadFloats(*floats, *material, error)) {
        return nullptr;
    }
    if (const auto colors = document.find("colors");
        colors != document.end() && !ReadColors(*colors, *material, error)) {
        return nullptr;
    }
    return material;
}

std::shared_ptr<Material> AssetTraits<Material>::Load(const std::filesystem::path& file,
                                                      std::string& error) {
    const std::optional<Json> document = ReadJsonFile(file, error);
    if (!document) {
        return nullptr;
    }
    auto material = MaterialFromJson(*document, error);
    if (material != nullptr) {
        material->SetName(NameOf(file));
    }
    return material;
}

}  // namespace engine
