/*
 * Checks how materials turn into the plain values used for drawing: SurfaceLook for a mesh's list
 * of materials and SkyLook for a skybox. Table rows hold the properties to set and the look to
 * expect; the materials are built from them, a static Of call maps them, and the colours are
 * compared with a small tolerance. Two plain tests beside the tables cover averaged shading values
 * and a null skybox.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SurfaceLook.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SkyLook;
using engine::SurfaceLook;

// An empty colour leaves _Color unset, which is a case of its own: the look then has to supply
// white itself instead of reading it from the material.
std::shared_ptr<Material> Make(std::string shader, std::optional<Color> color,
                               std::vector<std::pair<std::string, float>> floats = {}) {
    auto material = std::make_shared<Material>(std::move(shader));
    if (color) {
        material->SetColor("_Color", *color);
    }
    for (const auto& [name, value] : floats) {
        material->SetFloat(name, value);
    }
    return material;
}

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

struct LookCase {
    const char* name;
    std::vector<std::shared_ptr<Material>> materials;
    Color color;
    bool transparent;
    bool unlit;
};

class MaterialsMapToSurfaceLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(MaterialsMapToSurfaceLooks, ColourOpacityAndLighting) {
    const LookCase& c = GetParam();
    const SurfaceLook look = SurfaceLook::Of(c.materials);
    ExpectColor(look.color, c.color);
    EXPECT_EQ(look.Transparent(), c.transparent);
    EXPECT_EQ(look.unlit, c.unlit);
}

// Alphas multiply: a colour alpha of 0.5 and an _Alpha of 0.5 give 0.25. With two materials _Blend
// is a weight, so 0.5 of blue and 0.5 of red give (0.5, 0, 0.5). Weights are clamped first: 3 and
// -1 count as 1 and 0 and leave pure blue, where unclamped ones would give red a negative share.
// If the weights are missing or all zero, the first material is used alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialsMapToSurfaceLooks,
    ::testing::Values(
        LookCase{"noMaterialIsWhite", {}, Color::White(), false, false},
        LookCase{"noColourIsWhite", {Make("Orv/Lit", std::nullopt)}, Color::White(), false, false},
        LookCase{"baseColour", {Make("Orv/Lit", kRed)}, kRed, false, false},
        LookCase{"alphaFloatMakesItSeeThrough",
                 {Make("Orv/Unlit", kRed, {{"_Alpha", 0.6f}})},
                 {1.0f, 0.0f, 0.0f, 0.6f},
                 true,
                 true},
        LookCase{"colourAlphaTimesAlphaFloat",
                 {Make("Orv/Lit", Color{0, 0, 1, 0.5f}, {{"_Alpha", 0.5f}})},
                 {0.0f, 0.0f, 1.0f, 0.25f},
                 true,
                 false},
        LookCase{"twoWithoutBlendUseTheFirst",
                 {Make("Orv/Lit", kRed), Make("Orv/Lit", kBlue)},
                 kRed,
                 false,
                 false},
        LookCase{"crossFadeStart",
                 {Make("Orv/Water", kBlue, {{"_Blend", 0.0f}}),
                  Make("Orv/Water", kRed, {{"_Blend", 1.0f}})},
                 kRed,
                 false,
                 false},
        LookCase{"crossFadeHalfWay",
                 {Make("Orv/Water", kBlue, {{"_Blend", 0.5f}}),
                  Make("Orv/Water", kRed, {{"_Blend", 0.5f}})},
                 {0.5f, 0.0f, 0.5f, 1.0f},
                 false,
                 false},
        LookCase{"crossFadeEnd",
                 {Make("Orv/Water", kBlue, {{"_Blend", 1.0f}}),
                  Make("Orv/Water", kRed, {{"_Blend", 0.0f}})},
                 kBlue,
                 false,
                 false},
        LookCase{"blendsOutOfRangeAreClamped",
                 {Make("Orv/Water", kBlue, {{"_Blend", 3.0f}}),
                  Make("Orv/Water", kRed, {{"_Blend", -1.0f}})},
                 kBlue,
                 false,
                 false},
        LookCase{"noWeightFallsBackToTheFirst",
                 {Make("Orv/Water", kBlue, {{"_Blend", 0.0f}}),
                  Make("Orv/Water", kRed, {{"_Blend", 0.0f}})},
                 kBlue,
                 false,
                 false},
        LookCase{"aSingleMaterialIgnoresItsBlend",
                 {Make("Orv/Water", kBlue, {{"_Blend", 0.25f}})},
                 kBlue,
                 false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// TEST can reuse the fixture's name, because the rows above run under that name with the prefix
// Cases/ and so form a different suite.
TEST(MaterialsMapToSurfaceLooks, ShadingValuesAreAveragedByBlend) {
    const auto glossy =
        Make("Orv/Water", kBlue, {{"_Blend", 0.25f}, {"_Glossiness", 1.0f}, {"_WaveSpeed", 2.0f}});
    const auto matte =
        Make("Orv/Water", kRed, {{"_Blend", 0.75f}, {"_Glossiness", 0.0f}, {"_WaveSpeed", 1.0f}});
    const std::vector<std::shared_ptr<Material>> both{glossy, matte};
    const SurfaceLook look = SurfaceLook::Of(both);
    // The weights are 0.25 and 0.75, so glossiness is 0.25 * 1 + 0.75 * 0 = 0.25 and wave speed is
    // 0.25 * 2 + 0.75 * 1 = 1.25.
    EXPECT_NEAR(look.glossiness, 0.25f, 1e-5f);
    EXPECT_NEAR(look.waveSpeed, 1.25f, 1e-5f);
    EXPECT_EQ(SurfaceLook::Of(*Make("Orv/Lit", kRed)).waveSpeed, 0.0f) << "only water ripples";
}

struct SkyCase {
    const char* name;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, float>> floats;
    Color top;
    Color bottom;
};

class SkyboxColoursFillTheBackground : public ::testing::TestWithParam<SkyCase> {};

const Color kClear{0.1f, 0.2f, 0.3f, 1.0f};

TEST_P(SkyboxColoursFillTheBackground, GradientOrFlat) {
    const SkyCase& c = GetParam();
    Material sky("Skybox");
    for (const auto& [name, color] : c.colors) {
        sky.SetColor(name, color);
    }
    for (const auto& [name, value] : c.floats) {
        sky.SetFloat(name, value);
    }
    const SkyLook look = SkyLook::Of(&sky, kClear);
    ExpectColor(look.top, c.top);
    ExpectColor(look.bottom, c.bottom);
}

// A gradient takes a pair of colours, either _Top with _Bottom or _SkyTint with _GroundColor. _Top
// alone falls back to the clear colour, as unknown names do, while _Tint fills both ends alike.
// _Exposure multiplies the colour but not the alpha: 0.5 * 2 = 1 and 0.2 * 2 = 0.4, while alpha
// stays 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkyboxColoursFillTheBackground,
    ::testing::Values(
        SkyCase{"topAndBottom", {{"_Top", kBlue}, {"_Bottom", kRed}}, {}, kBlue, kRed},
        SkyCase{"procedural", {{"_SkyTint", kBlue}, {"_GroundColor", kRed}}, {}, kBlue, kRed},
        SkyCase{"tint", {{"_Tint", kRed}}, {}, kRed, kRed},
        SkyCase{"exposureScales",
                {{"_Top", {0.5f, 0.5f, 0.5f, 1}}, {"_Bottom", {0.2f, 0.2f, 0.2f, 1}}},
                {{"_Exposure", 2.0f}},
                {1.0f, 1.0f, 1.0f, 1.0f},
                {0.4f, 0.4f, 0.4f, 1.0f}},
        SkyCase{"topAloneIsNotAGradient", {{"_Top", kBlue}}, {}, kClear, kClear},
        SkyCase{"nothingKnown", {{"_Whatever", kBlue}}, {}, kClear, kClear}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkyboxColoursFillTheBackground, NoSkyboxShowsTheClearColour) {
    const SkyLook look = SkyLook::Of(nullptr, kClear);
    ExpectColor(look.top, kClear);
    ExpectColor(look.bottom, kClear);
}

}  // namespace
