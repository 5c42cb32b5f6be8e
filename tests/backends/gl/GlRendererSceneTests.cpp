/*
 * Renders a small fixture scene through the GL renderer and checks pixels at places worked out
 * from the camera, covering projections, hidden meshes, the sky, blended water, GPU timing and
 * pixel read-back. Surfaces are told apart by the proportions of their colour, the plain
 * background by its exact colour. Tests change components or materials first and then draw, since
 * the pixels they look at belong to the last drawn frame.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "backends/gl/GlRendererTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/FrameTiming.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using glsupport::Distance;
using glsupport::Proportions;
using glsupport::Rgb;

// The fixture's surface colours.
const Rgb kGround{0.2f, 0.6f, 0.2f};
const Rgb kPlayer{0.9f, 0.1f, 0.1f};
const Rgb kDirtyWater{0.55f, 0.4f, 0.1f};
const Rgb kCleanWater{0.1f, 0.4f, 0.9f};
const Rgb kClear{0.05f, 0.05f, 0.08f};
// Past the ground's far left corner, in the upper left of the fixture camera's view.
const Vector3 kBeyondTheGround{-20.0f, 0.0f, 20.0f};

struct Named {
    const char* name;
    Rgb color;
};

// The surface colour whose proportions the pixel's are closest to.
std::string Recognise(Rgb pixel) {
    // A black pixel counts as a third of each channel, which is nearest to the background: about
    // 0.14 away, against 0.30 or more for the other candidates.
    const Named candidates[] = {{"ground", kGround},
                                {"player", kPlayer},
                                {"dirty water", kDirtyWater},
                                {"clean water", kCleanWater},
                                {"background", kClear}};
    std::string best;
    float bestDistance = 1e9f;
    for (const Named& candidate : candidates) {
        // Both sides are normalised, so half-lit ground (0.1, 0.3, 0.1) becomes (0.2, 0.6, 0.2)
        // and matches the ground at distance 0.
        const float d = Distance(Proportions(pixel), Proportions(candidate.color));
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate.name;
        }
    }
    return best;
}

// The water's two materials in file order: clean first, then dirty. A cross-fade writes the
// rate into the first one's blend and 1 - rate into the second's.
void SetWaterRate(engine::Scene& scene, float rate) {
    auto* renderer =
        glsupport::GlRendererTest::Find(scene, "Water").GetComponent<engine::MeshRenderer>();
    // The two blends add up to 1: a rate of 0.25 gives the clean material 0.25 and the dirty one
    // 0.75.
    renderer->SharedMaterials()[0]->SetFloat("_Blend", rate);
    renderer->SharedMaterials()[1]->SetFloat("_Blend", 1.0f - rate);
}

class GlRendererDrawsTheScene : public glsupport::GlRendererTest {};

struct ProjectionCase {
    // Ends up in the generated test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool orthographic;
};

class GlRendererProjections : public glsupport::GlRendererTest,
                              public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(GlRendererProjections, GroundWaterAndPlayerShowWhereTheCameraProjectsThem) {
    engine::Scene& scene = LoadScene();
    if (GetParam().orthographic) {
        auto* camera = Find(scene, "Main Camera").GetComponent<engine::Camera>();
        // A left-handed volume with depth from -1 to 1, as OpenGL clips it. It spans 24 x 16
        // units, the same 1.5 ratio as the 480 x 320 window, so shapes are not stretched.
        camera->SetProjectionMatrix(glm::orthoLH_NO(-12.0f, 12.0f, -8.0f, 8.0f, 0.3f, 100.0f));
    }
    Draw(3);
    EXPECT_EQ(Recognise(AtObject(scene, "Ground")), "ground") << AtObject(scene, "Ground");
    EXPECT_EQ(Recognise(AtObject(scene, "Water")), "dirty water") << AtObject(scene, "Water");
    EXPECT_EQ(Recognise(AtObject(scene, "Player")), "player") << AtObject(scene, "Player");
    // Beyond the far corner of the ground the camera's clear colour shows.
    const Vector2 beyond = Projected(scene, kBeyondTheGround);
    // The point may fall outside the view under one of the projections. At() would then clamp it
    // to an edge pixel, so the check is left out.
    if (beyond.y < kHeight && beyond.y > 0.0f) {
        EXPECT_LT(Distance(At(beyond), kClear), 0.02f) << At(beyond);
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, GlRendererProjections,
                         ::testing::Values(ProjectionCase{"perspective", false},
                                           ProjectionCase{"customOrthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlRendererDrawsTheScene, HiddenAndDisabledMeshesAreNotDrawn) {
    engine::Scene& scene = LoadScene();
    // Covers two ways of hiding: switching off the mesh component alone, and deactivating the
    // whole object. The ground must show through at both places.
    Find(scene, "Player").GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    Find(scene, "Water").SetActive(false);
    Draw(2);
    EXPECT_EQ(Recognise(AtObject(scene, "Player")), "ground") << AtObject(scene, "Player");
    EXPECT_EQ(Recognise(AtObject(scene, "Water")), "ground") << AtObject(scene, "Water");
}

TEST_F(GlRendererDrawsTheScene, SkyboxGradientReplacesTheClearColour) {
    engine::Scene& scene = LoadScene();
    const Vector2 beyond = Projected(scene, kBeyondTheGround);
    // An out-of-window point would be clamped to an edge pixel and could show something else, so
    // the test stops here.
    ASSERT_GT(beyond.y, 0.0f);
    ASSERT_LT(beyond.y, kHeight) << "the fixture's camera sees past the ground";

    auto sky = std::make_shared<engine::Material>("Skybox/Gradient");
    sky->SetColor("_Top", {0.2f, 0.5f, 1.0f, 1.0f});
    sky->SetColor("_Bottom", {1.0f, 0.6f, 0.2f, 1.0f});
    engine::RenderSettings::SetSkybox(sky);
    Draw(1);
    const Rgb low = At(beyond);
    const Rgb high = At({beyond.x, kHeight - 2.0f});
    EXPECT_GT(Distance(low, kClear), 0.3f) << low;
    // The camera looks down, so the view rays over the background point below the horizon.
    EXPECT_GT(low.r, low.b) << "below the horizon the bottom colour leads: " << low;
    // Blue minus red is 0.8 for the top colour and -0.8 for the bottom one, so the difference
    // grows as a ray turns upwards.
    EXPECT_GT(high.b - high.r, low.b - low.r) << "higher rays are bluer: " << high << low;
    EXPECT_EQ(Recognise(AtObject(scene, "Ground")), "ground") << "the sky stays behind";
    EXPECT_EQ(Recognise(AtObject(scene, "Water")), "dirty water") << "and see-through water";

    // The material is already in use as the skybox, so the next frame has to pick up the changed
    // value. With both ends equal, the direction of the ray no longer matters.
    sky->SetColor("_Bottom", {0.2f, 0.5f, 1.0f, 1.0f});
    Draw(1);
    EXPECT_LT(Distance(At(beyond), {0.2f, 0.5f, 1.0f}), 0.02f) << "one colour: a flat fill";
}

TEST_F(GlRendererDrawsTheScene, WaterMovesFromDirtyTowardsCleanAsTheRateRises) {
    engine::Scene& scene = LoadScene();
    // Starts far above any real distance so that the first rate passes; after that, the distance
    // to clean must shrink strictly at each step.
    float previous = 1e9f;
    for (float rate : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SetWaterRate(scene, rate);
        Draw(1);
        const Rgb water = Proportions(AtObject(scene, "Water"));
        const float toClean = Distance(water, Proportions(kCleanWater));
        EXPECT_LT(toClean, previous) << "rate " << rate << ": " << AtObject(scene, "Water");
        previous = toClean;
    }
    EXPECT_EQ(Recognise(AtObject(scene, "Water")), "clean water") << AtObject(scene, "Water");
    // Going back to 0 shows that the look follows the current rate and does not keep what earlier
    // frames had.
    SetWaterRate(scene, 0.0f);
    Draw(1);
    EXPECT_EQ(Recognise(AtObject(scene, "Water")), "dirty water") << AtObject(scene, "Water");
}

TEST_F(GlRendererDrawsTheScene, GpuTimeFromTimerQueriesReachesTheFrameTiming) {
    LoadScene();
    // Timer query results can arrive some frames after the drawing they measure, so one frame
    // would not be enough to rely on.
    for (int i = 0; i < 8; ++i) {
        Frame();
        // Drawn inside a frame of the timing capture, as the window host draws.
        engine::FrameTiming::BeginFrame();
        renderer_->RenderFrame(kWidth, kHeight);
        // These pixels are not looked at; fetching them needs the frame's drawing to be finished,
        // and it happens before the timing frame ends.
        std::vector<std::uint8_t> sync;
        renderer_->ReadPixels(kWidth, kHeight, sync);
        engine::FrameTiming::EndFrame();
    }
    EXPECT_GT(renderer_->LastGpuMilliseconds(), 0.0);
    engine::FrameTiming::CaptureFrameTimings();
    engine::FrameTimingRecord records[4];
    // The count must be above zero before records[0] is read, as otherwise no record was filled
    // in.
    ASSERT_GT(engine::FrameTiming::GetLatestTimings(records), 0u);
    EXPECT_GT(records[0].gpuFrameTime, 0.0);
}

TEST_F(GlRendererDrawsTheScene, ReadPixelsNeedsAFrameOfThatSize) {
    std::vector<std::uint8_t> rgba;
    EXPECT_FALSE(renderer_->ReadPixels(kWidth, kHeight, rgba)) << "nothing drawn yet";
    renderer_->RenderFrame(kWidth, kHeight);
    EXPECT_TRUE(renderer_->ReadPixels(kWidth, kHeight, rgba));
    // Four bytes a pixel: 480 x 320 x 4 = 614400.
    EXPECT_EQ(rgba.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    EXPECT_FALSE(renderer_->ReadPixels(kWidth / 2, kHeight, rgba));
}

}  // namespace
