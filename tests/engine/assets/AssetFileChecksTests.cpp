/*
 * Writes asset files into a temporary folder, points AssetDatabase at it and checks how bad files
 * are reported. One parameterized test feeds files of several asset kinds, nested deeply or
 * moderately, through their own loaders; two more tests cover unknown keys in scenes and
 * templates. Files have to be written before SetRoot, and a LogCapture must be alive while the
 * error is logged, because the tests count error lines as well as look at results.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "support/DeepJson.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetDatabase;
using testsupport::NestedArrays;
using testsupport::ObjectChain;

// An assets folder of the test's own, with one healthy scene beside what the test writes.
class AssetFileChecks : public testsupport::EngineTest {
  protected:
    // The member folder is already built when this body runs, so the subfolders can be created
    // under it. They have to exist before Write puts files into them.
    AssetFileChecks() {
        for (const char* folder :
             {"scenes", "templates", "resources", "materials", "audio", "animations"}) {
            std::filesystem::create_directories(assets_ / folder);
        }
        Write("scenes/Healthy.scene.json", R"({"objects": [{"name": "H"}]})");
    }
    void Write(const std::string& path, const std::string& text) {
        testsupport::WriteFile(assets_ / path, text);
    }

    testsupport::TempFolder assets_;
};

// One file to write and one way to load it. The callable hides the differing return types of the
// loaders behind a plain bool: true when something was loaded.
struct DeepFileCase {
    const char* name;
    const char* path;
    std::string text;
    std::function<bool()> loads;
    bool refused;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it the struct would be shown as a dump of its raw bytes.
void PrintTo(const DeepFileCase& c, std::ostream* out) {
    *out << c.name;
}

class DeepFiles : public AssetFileChecks, public ::testing::WithParamInterface<DeepFileCase> {};

// The capture starts before SetRoot, so an error counts whether it is logged while the folder is
// taken in or during the load itself. A refused file must give exactly one line, with its file
// name and the limit in it. Loading the healthy scene last shows that the refusal left the
// database usable.
TEST_P(DeepFiles, AFileNestedPastTheLimitIsRefusedInOneLineAndTheRunGoesOn) {
    const DeepFileCase& c = GetParam();
    Write(c.path, c.text);
    engine::LogCapture capture;
    ASSERT_TRUE(AssetDatabase::SetRoot(assets_.Path()));
    EXPECT_EQ(c.loads(), !c.refused);
    if (c.refused) {
        ASSERT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.Contains(std::filesystem::path(c.path).filename().string()));
        EXPECT_TRUE(capture.Contains("nests deeper than 256"));
    } else {
        EXPECT_EQ(capture.ErrorCount(), 0);
    }
    EXPECT_NE(AssetDatabase::LoadSceneNow("Healthy"), nullptr);
}

// Cuts off the chain's opening brace and puts a new one with the guid in front, so that the guid
// becomes the first key of the same object instead of wrapping the chain in another level.
std::string DeepTemplate(int levels) {
    const std::string chain = ObjectChain(levels);
    return R"({"guid": "deep", )" + chain.substr(1);
}

// The sizes lie on both sides of the limit of 256. Each child in the scene format adds an object
// and an array, so 100 children nest some 200 levels and load, while 20,000 are far past it. The
// 300 nested arrays exceed the limit by a small margin, the 60,000 by a large one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DeepFiles,
    ::testing::Values(
        DeepFileCase{"SceneOf20000Children", "scenes/Deep.scene.json", ObjectChain(20'000),
                     [] { return AssetDatabase::LoadSceneNow("Deep") != nullptr; }, true},
        DeepFileCase{"SceneOf100Children", "scenes/Deep.scene.json", ObjectChain(100),
                     [] { return AssetDatabase::LoadSceneNow("Deep") != nullptr; }, false},
        DeepFileCase{"TemplateOf20000Children", "templates/Deep.template.json",
                     DeepTemplate(20'000),
                     [] { return AssetDatabase::FindTemplate("deep") != nullptr; }, true},
        DeepFileCase{"TemplateOf100Children", "templates/Deep.template.json", DeepTemplate(100),
                     [] { return AssetDatabase::FindTemplate("deep") != nullptr; }, false},
        DeepFileCase{"Resource", "resources/Deep.json",
                     R"({"value": )" + NestedArrays(60'000) + "}",
                     [] { return AssetDatabase::LoadResource("Deep").has_value(); }, true},
        DeepFileCase{"Material", "materials/Deep.material.json",
                     R"({"shader": "s", "floats": )" + NestedArrays(300) + "}",
                     [] {
                         return engine::Assets::Load<engine::Material>(
                                    "materials/Deep.material.json") != nullptr;
                     },
                     true},
        DeepFileCase{"Mixer", "audio/Deep.mixer.json",
                     R"({"groups": [{"path": "Master"}], "exposed": )" + NestedArrays(300) + "}",
                     [] {
                         return engine::Assets::Load<engine::AudioMixer>("audio/Deep.mixer.json") !=
                                nullptr;
                     },
                     true},
        DeepFileCase{"AnimationClip", "animations/Deep.anim.json",
                     R"({"position": )" + NestedArrays(300) + "}",
                     [] {
                         return engine::Assets::Load<engine::AnimationClip>(
                                    "animations/Deep.anim.json") != nullptr;
                     },
                     true}),
    [](const ::testing::TestParamInfo<DeepFileCase>& info) { return info.param.name; });

// The misspelt key sits on a child object, so the message has to give the path of names from the
// root down, "Root/System", and not just the object's own name.
TEST_F(AssetFileChecks, AnUnknownKeyInASceneIsOneErrorLineAndTheSceneStillLoads) {
    Write("scenes/Typo.scene.json",
          R"({"objects": [{"name": "Root", "children": [{"name": "System", "componentz": []}]}]})");
    ASSERT_TRUE(AssetDatabase::SetRoot(assets_.Path()));
    engine::LogCapture capture;
    EXPECT_NE(AssetDatabase::LoadSceneNow("Typo"), nullptr);
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains(
        R"(scenes/Typo.scene.json: object "Root/System": unknown key "componentz")"));
}

TEST_F(AssetFileChecks, AnUnknownKeyInATemplateIsReportedOnceHoweverOftenItIsInstantiated) {
    Write("templates/Typo.template.json",
          R"({"guid": "typo", "objects": [{"name": "T", "colour": 1}]})");
    ASSERT_TRUE(AssetDatabase::SetRoot(assets_.Path()));
    // Starts after SetRoot, so the one counted line comes from the instantiations. Three of them
    // giving a single error means that the report is not repeated for each copy made.
    engine::LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(AssetDatabase::InstantiateAsync("typo", nullptr).WaitForCompletion(), nullptr);
    }
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(
        capture.Contains(R"(templates/Typo.template.json: object "T": unknown key "colour")"));
}

}  // namespace
