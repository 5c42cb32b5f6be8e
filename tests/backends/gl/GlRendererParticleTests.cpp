/*
 * Puts three particle systems into the loaded scene, renders a frame and reads single pixels to
 * see how the squares are drawn and hidden. The particles are born in one burst and stand still,
 * so projecting a birth place gives the pixel where its square must be. Counts come from the frame
 * statistics and are compared with a frame drawn before the systems were added.
 */
#include <string>

#include "backends/gl/GlRendererTestSupport.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;
using glsupport::Distance;
using glsupport::Proportions;
using glsupport::Rgb;

const Rgb kSpark{1.0f, 0.9f, 0.0f};
const Rgb kGroundProportions = Proportions({0.2f, 0.6f, 0.2f});

class GlRendererDrawsParticles : public glsupport::GlRendererTest {
  protected:
    // A system of `count` particles that stay where they are born, at `at`.
    ParticleSystem& AddSparks(engine::Scene& scene, const char* name, Vector3 at, int count) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto& system = object.AddComponent<ParticleSystem>();
        engine::ParticleSettings& settings = system.Settings();
        // With no speed, no steady rate and a lifetime far beyond the few frames drawn, the burst
        // at time 0 is the sole source, so the system holds exactly `count` particles.
        settings.startSpeed = 0.0f;
        settings.startLifetime = 100.0f;
        settings.startSize = 1.5f;
        settings.startColor = {kSpark.r, kSpark.g, kSpark.b, 1.0f};
        settings.rateOverTime = 0.0f;
        settings.bursts = {{0.0f, count}};
        system.Play();
        return system;
    }
};

TEST_F(GlRendererDrawsParticles, SquaresFaceTheCameraInOneDrawPerSystemBehindWhatIsNearer) {
    engine::Scene& scene = LoadScene();
    Draw(1);
    const std::size_t callsWithout = renderer_->LastFrameStats().drawCalls;

    AddSparks(scene, "Sparks", {0, 2, 3}, 1);
    AddSparks(scene, "Embers", {-2, 2, 0}, 3);
    AddSparks(scene, "Buried", {0, -1, 6}, 1);
    Draw(1);
    const engine::GlFrameStats& stats = renderer_->LastFrameStats();
    // 1 + 3 + 1 particles: the buried one counts too, since the ground hides its pixels without
    // taking it out of the draw.
    EXPECT_EQ(stats.particlesDrawn, 5u);
    EXPECT_EQ(stats.drawCalls, callsWithout + 3);

    const Rgb spark = At(Projected(scene, {0, 2, 3}));
    EXPECT_LT(Distance(spark, kSpark), 0.05f) << spark;
    const Rgb ember = At(Projected(scene, {-2, 2, 0}));
    EXPECT_LT(Distance(ember, kSpark), 0.05f) << ember;
    const Rgb buried = At(Projected(scene, {0, -1, 6}));
    EXPECT_LT(Distance(Proportions(buried), kGroundProportions), 0.05f)
        << "under the ground, hidden by it: " << buried;
    const Rgb beside = At(Projected(scene, {0, 2, 3}) + engine::Vector2(60, 0));
    EXPECT_LT(Distance(Proportions(beside), kGroundProportions), 0.05f)
        << "a square of its size only: " << beside;
}

}  // namespace
