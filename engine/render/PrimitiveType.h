#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

// The built-in shapes, each made in code at unit size (see PrimitiveMeshes).
enum class PrimitiveType { None, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

inline constexpr std::array<std::string_view, 7> kPrimitiveTypeNames{
    "none", "cube", "sphere", "capsule", "cylinder", "plane", "quad"};

std::string_view PrimitiveTypeName(PrimitiveType type);

// Files name the shape: "mesh": "cube"; null or "none" is no mesh.
template <>
struct EnumNames<PrimitiveType> {
    static constexpr std::string_view kWhat = "mesh";
    static constexpr const auto& kNames = kPrimitiveTypeNames;
};

}  // namespace engine
