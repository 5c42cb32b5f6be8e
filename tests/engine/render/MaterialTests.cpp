/*
 * Checks that a material file yields its shader, floats and colours, that repeated loads share one
 * material, and that a bad file is refused as a whole. One group loads fixture files through the
 * asset database; the other passes JSON text straight to MaterialFromJson, which returns null and
 * fills in an error message.
 */
#include "engine/render/Material.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Json;
using engine::Material;
using ::testing::HasSubstr;

class MaterialFiles : public testsupport::EngineTest {
  protected:
    // Asset paths in these tests are relative to this root, so it has to be set before the first
    // load.
    MaterialFiles() {
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/render/fixtures");
    }
};

TEST_F(MaterialFiles, LoadsShaderFloatsAndColoursOnceAndShared) {
    auto sky = engine::Assets::Load<Material>("materials/Sky.material.json");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Shader(), "Skybox/Gradient");
    EXPECT_EQ(sky->Name(), "Sky");
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.25f);
    EXPECT_EQ(sky->GetColor("_Top"), (Color{0.2f, 0.4f, 0.8f, 1.0f}));
    // The expected alpha is 128 of 255, about 0.502, a fraction with no exact float, hence the
    // tolerance.
    EXPECT_NEAR(sky->GetColor("_Bottom").a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(sky->HasProperty("_Rotation"));
    EXPECT_TRUE(sky->HasProperty("_Bottom"));
    EXPECT_FALSE(sky->HasProperty("_exposure")) << "names are exact";
    // A missing name reads as zero or the clear colour without failing, so only HasProperty tells
    // an absent value from a stored zero.
    EXPECT_EQ(sky->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(sky->GetColor("_Missing"), Color::Clear());

    // Written through the first pointer and read through the second: 2.0 instead of the loaded
    // 1.25 shows that the second load did not read fresh values.
    sky->SetFloat("_Exposure", 2.0f);
    const auto again = engine::Assets::Load<Material>("materials/Sky.material.json");
    EXPECT_EQ(again, sky);
    EXPECT_FLOAT_EQ(again->GetFloat("_Exposure"), 2.0f) << "one shared material";
    EXPECT_EQ(engine::Assets::AddressOf(sky.get()), "materials/Sky.material.json");
}

TEST_F(MaterialFiles, ABrokenFileLoadsNothingWithOneErrorLineNamingIt) {
    engine::LogCapture capture;
    EXPECT_EQ(engine::Assets::Load<Material>("materials/Broken.material.json"), nullptr);
    // Stops the test on a wrong count, because the next lines index the first error.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr("materials/Broken.material.json"));
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr("_Alpha"));
}

struct BadCase {
    const char* name;
    const char* json;
    // A fragment the error must contain, not its full text.
    const char* says;
};

class MaterialFormat : public ::testing::TestWithParam<BadCase> {};

TEST_P(MaterialFormat, RejectsTheWholeFile) {
    std::string error;
    EXPECT_EQ(engine::MaterialFromJson(Json::parse(GetParam().json), error), nullptr);
    EXPECT_THAT(error, HasSubstr(GetParam().says));
}

// Each text must be valid JSON in itself, since the test parses it before the format check runs. A
// boolean is refused as a float rather than read as 1, and a name may appear in only one of the
// two maps.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialFormat,
    ::testing::Values(
        BadCase{"NotAnObject", R"([1, 2])", "an object"},
        BadCase{"NoShader", R"({"floats": {}})", "\"shader\""},
        BadCase{"UnknownKey", R"({"shader": "s", "colours": {}})", "unknown key \"colours\""},
        BadCase{"FloatNotANumber", R"({"shader": "s", "floats": {"_A": true}})", "\"_A\""},
        BadCase{"FloatsNotAMap", R"({"shader": "s", "floats": [1]})", "\"floats\""},
        BadCase{"BadColour", R"({"shader": "s", "colors": {"_C": "red"}})", "\"_C\""},
        BadCase{"NameBothFloatAndColour",
                R"({"shader": "s", "floats": {"_X": 1}, "colors": {"_X": [1, 1, 1]}})",
                "both a float and a colour"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
