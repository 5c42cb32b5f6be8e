/*
 * Drives particle systems in fixed time steps and compares counts, positions, colours and cycle
 * times with values worked out by hand. The fixture creates an object, hands its system the
 * settings and starts it; the frames that follow emit, age and move the particles. The seed test
 * builds a separate runtime for each run, so that nothing but the seed decides the outcome. The
 * last test loads systems from a scene file and checks the list of live ones.
 */
#include "engine/particles/ParticleSystem.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineTest.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleShape;
using engine::ParticleSystem;
using engine::Vector3;

// An eighth of a second is exact in binary, so summed steps land exactly on times such as 0.5 and
// 1.0 and the counts at those borders do not depend on rounding.
constexpr float kStep = 0.125f;
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Particles that stay where they were born for as long as the test looks.
engine::ParticleSettings StillParticles() {
    engine::ParticleSettings settings;
    settings.startSpeed = 0.0f;
    settings.startLifetime = 100.0f;
    settings.rateOverTime = 0.0f;
    settings.duration = 1.0f;
    settings.playOnAwake = false;
    return settings;
}

class ParticleTest : public testsupport::EngineTest {
  protected:
    ParticleSystem& AddSystem(const engine::ParticleSettings& settings, Vector3 at = {}) {
        engine::SceneObject& object = Create("Particles");
        object.GetTransform().SetPosition(at);
        auto& system = object.AddComponent<ParticleSystem>();
        system.Settings() = settings;
        // The settings are in place before this call, which is needed because StillParticles turns
        // playOnAwake off.
        system.Play();
        return system;
    }
};

// One row of the emission table: the settings to apply, how many steps to run, and what must hold
// after the last of them.
struct EmissionCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    int maxParticles;
    int frames;  // of kStep
    std::size_t alive;
    bool emitting;
};

class ParticleEmission : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsAtItsRateAndBurstsWithinItsCycle) {
    const EmissionCase& c = GetParam();
    engine::ParticleSettings settings = StillParticles();
    settings.rateOverTime = c.rate;
    settings.bursts = c.bursts;
    settings.looping = c.looping;
    settings.maxParticles = c.maxParticles;
    ParticleSystem& system = AddSystem(settings);
    Frames(c.frames, kStep);
    EXPECT_EQ(system.ParticleCount(), c.alive);
    EXPECT_EQ(system.IsEmitting(), c.emitting);
}

// A frame covers its start but not its end. Four frames reach 0.5 s without firing the burst set
// at 0.5; the fifth fires it, giving 5 + 3 = 8. A cycle that does not loop also takes in its own
// end, so the burst at 1.0 fires in the eighth frame. At a rate of 8 per second each step brings
// one particle, the first at time 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmission,
    ::testing::Values(
        EmissionCase{"RateGivesOneAtTheStart", 8.0f, {}, true, 1000, 1, 1, true},
        EmissionCase{"RateIsEvenOverTime", 8.0f, {}, true, 1000, 5, 5, true},
        EmissionCase{"RateGoesOnIntoTheNextCycle", 8.0f, {}, true, 1000, 12, 12, true},
        EmissionCase{"RateStopsWithACycleThatDoesNotLoop", 8.0f, {}, false, 1000, 12, 8, false},
        EmissionCase{"BurstAtTheStart", 0.0f, {{0.0f, 5}}, true, 1000, 1, 5, true},
        EmissionCase{"BurstNotYetReached", 0.0f, {{0.0f, 5}, {0.5f, 3}}, true, 1000, 4, 5, true},
        EmissionCase{"BurstReached", 0.0f, {{0.0f, 5}, {0.5f, 3}}, true, 1000, 5, 8, true},
        EmissionCase{"BurstsAgainEachCycle", 0.0f, {{0.0f, 5}}, true, 1000, 9, 10, true},
        EmissionCase{"BurstAtTheEndOfAOnceCycle", 0.0f, {{1.0f, 4}}, false, 1000, 8, 4, false},
        EmissionCase{"RateAndBurstsAddUp", 8.0f, {{0.25f, 10}}, true, 1000, 3, 13, true},
        EmissionCase{"NoMoreThanTheMaximum", 0.0f, {{0.0f, 50}}, true, 20, 1, 20, true}),
    [](const ::testing::TestParamInfo<EmissionCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(ParticleTest, ParticlesExpireOnceTheirAgeReachesTheLifetime) {
    engine::ParticleSettings settings = StillParticles();
    settings.startLifetime = 0.5f;
    settings.bursts = {{0.0f, 10}, {0.25f, 2}};
    settings.looping = false;
    settings.duration = 0.5f;
    ParticleSystem& system = AddSystem(settings);
    Frames(4, kStep);  // born at 0 and aged 0.375 s; the later two 0.125 s
    EXPECT_EQ(system.ParticleCount(), 12u);
    // Reaching the lifetime is enough to expire: the first ten are now exactly 4 * 0.125 = 0.5 s
    // old, as particles do not age in the frame they are born in.
    Frame(kStep);
    EXPECT_EQ(system.ParticleCount(), 2u) << "the first ten reached 0.5 s";
    Frame(kStep);
    EXPECT_EQ(system.ParticleCount(), 2u);
    // The later two were born in the third frame, so they reach 0.5 s in the seventh, which is
    // this one.
    Frame(kStep);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive()) << "a once system with nothing left has ended";
}

TEST_F(ParticleTest, ParticlesFlyAlongTheEmittersUpAndFallWithGravity) {
    engine::ParticleSettings settings = StillParticles();
    settings.startSpeed = 4.0f;
    // Without a spread angle the particle leaves exactly along the emitter's up, which makes its
    // path predictable.
    settings.angle = 0.0f;
    settings.gravityModifier = 1.0f;
    settings.bursts = {{0.0f, 1}};
    ParticleSystem& system = AddSystem(settings, {1, 2, 3});
    // Turned so that its up lies level: gravity still pulls along world -Y.
    system.GetTransform().SetRotation(engine::EulerToQuaternion({0, 0, -90}));
    const Vector3 up = system.GetTransform().Up();
    ASSERT_NEAR(up.y, 0.0f, 1e-5f);
    Frame(kStep);
    ASSERT_EQ(system.ParticleCount(), 1u);
    // In its first frame the particle is only born; it has neither moved nor fallen yet.
    EXPECT_NEAR(glm::distance(system.Particles()[0].position, Vector3(1, 2, 3)), 0.0f, 1e-5f);

    const int steps = 6;
    Frames(steps, kStep);
    // After step k the fall speed is g * 0.125 * k, so six steps add up to g * 0.125 * 0.125 * (1
    // + 2 + ... + 6), about 0.328 * g.
    const float g = ParticleSystem::kGravity;
    // The velocity takes each step's fall before the position moves.
    const Vector3 expected = Vector3(1, 2, 3) + up * (4.0f * kStep * steps) +
                             Vector3(0, -g * kStep * kStep * steps * (steps + 1) / 2.0f, 0);
    EXPECT_NEAR(glm::distance(system.Particles()[0].position, expected), 0.0f, 1e-4f);
    EXPECT_NEAR(system.Particles()[0].velocity.y, -g * kStep * steps, 1e-4f);
    // Up points along +X here, so after seven steps the particle is near x = 1 + 4 * 0.125 * 7 =
    // 4.5. Had it followed the emitter it would be beyond 50.
    system.GetTransform().SetPosition({50, 50, 50});
    Frame(kStep);
    EXPECT_LT(system.Particles()[0].position.x, 10.0f) << "particles live in world space";
}

struct SpeedCase {
    const char* name;
    float speed;
    std::size_t alive;
    float cycleTime;
};

class ParticleSimulationSpeed : public ParticleTest,
                                public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ParticleSimulationSpeed, ScalesTheSystemsOwnTime) {
    engine::ParticleSettings settings = StillParticles();
    settings.rateOverTime = 8.0f;
    settings.startSpeed = 1.0f;
    settings.angle = 0.0f;
    ParticleSystem& system = AddSystem(settings);
    system.SetSimulationSpeed(GetParam().speed);
    Frames(4, kStep);
    EXPECT_EQ(system.ParticleCount(), GetParam().alive);
    EXPECT_NEAR(system.CycleTime(), GetParam().cycleTime, 1e-6f);
    // Several rows expect no particles at all, and for those there is no first element to read.
    if (system.ParticleCount() > 0) {
        EXPECT_NEAR(system.Particles()[0].position.y, GetParam().speed * kStep * 3, 1e-5f)
            << "the first one has flown for all but the step it was born in";
    }
}

// Double speed covers 4 * 0.25 = 1 s, one full cycle: eight particles are born and the cycle time
// wraps to 0. Half speed covers 0.25 s, with births at 0 and 0.125. Negative, infinite and NaN
// speeds behave like 0, where time stands still and not even the particle due at time 0 appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSimulationSpeed,
    ::testing::Values(SpeedCase{"Frozen", 0.0f, 0, 0.0f}, SpeedCase{"Slow", 0.5f, 2, 0.25f},
                      SpeedCase{"Normal", 1.0f, 4, 0.5f}, SpeedCase{"Double", 2.0f, 8, 0.0f},
                      SpeedCase{"Backwards", -1.0f, 0, 0.0f},
                      SpeedCase{"Endless", kEndless, 0, 0.0f},
                      SpeedCase{"NotANumber", kNotANumber, 0, 0.0f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, ASpeedSetWhileRunningCountsFromTheNextUpdate) {
    engine::ParticleSettings settings = StillParticles();
    settings.rateOverTime = 8.0f;
    ParticleSystem& system = AddSystem(settings);
    system.SetSimulationSpeed(0.2f);
    Frames(4, kStep);
    EXPECT_NEAR(system.CycleTime(), 0.1f, 1e-6f);
    // The time already run is not rescaled: four steps at 0.2 gave 0.1 s, and two at full speed
    // add 0.25 s, making 0.35 s.
    system.SetSimulationSpeed(1.0f);
    Frames(2, kStep);
    EXPECT_NEAR(system.CycleTime(), 0.35f, 1e-6f);
    EXPECT_EQ(system.ParticleCount(), 3u) << "at 0, 0.125 and 0.25 s of its own time";
}

TEST_F(ParticleTest, SizeAndColourFollowTheStartValuesOverLife) {
    engine::ParticleSettings settings = StillParticles();
    settings.startLifetime = 1.0f;
    settings.startSize = 1.5f;
    settings.startColor = {0.5f, 1.0f, 1.0f, 1.0f};
    settings.sizeOverLifetime = {2.0f, 0.0f};
    settings.colorOverLifetime = {engine::Color::White(), {1.0f, 0.0f, 0.0f, 0.0f}};
    settings.bursts = {{0.0f, 1}};
    ParticleSystem& system = AddSystem(settings);
    Frames(5, kStep);  // aged 0.5 s
    std::vector<engine::ParticleQuad> quads;
    system.AppendQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    // At half its life the size factor is midway between 2 and 0, so 1.5 * 1 = 1.5. The colour
    // factor is midway between white and (1, 0, 0, 0), that is (1, 0.5, 0.5, 0.5); multiplied by
    // the start colour (0.5, 1, 1, 1) it gives 0.5 in each channel.
    EXPECT_FLOAT_EQ(quads[0].size, 1.5f);
    EXPECT_FLOAT_EQ(quads[0].color[0], 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color[1], 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color[2], 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color[3], 0.5f);
}

// The particles of a system made in a run of its own with the given seed.
std::vector<engine::Particle> ParticlesOfARun(std::uint32_t seed, ParticleShape shape) {
    engine::RuntimeConfig config;
    config.seed = seed;
    // A fresh runtime for each call keeps one run's random draws from shifting those of the next.
    engine::Runtime runtime(config);
    engine::Scene& scene = engine::SceneSystem::CreateScene("Seeded");
    engine::SceneSystem::SetActiveScene(scene);
    auto& system = scene.CreateObject("Particles").AddComponent<ParticleSystem>();
    system.Settings().shape = shape;
    system.Settings().angle = 30.0f;
    system.Settings().radius = 0.5f;
    // Play is not called in this function, so emission relies on the default settings starting the
    // system by themselves.
    system.Settings().bursts = {{0.0f, 200}};
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Tick(kStep);
    }
    // Returned by value, so the particles stay usable after the local runtime is gone.
    return system.Particles();
}

bool SameParticles(const std::vector<engine::Particle>& a, const std::vector<engine::Particle>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared without a tolerance, since the same seed has to repeat a run exactly. A single
        // differing draw is enough to tell two runs apart.
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity) {
            return false;
        }
    }
    return true;
}

TEST(ParticleRandomness, TheRunsSeedGivesTheSameParticlesAndDirectionsKeepToTheShape) {
    const auto first = ParticlesOfARun(7u, ParticleShape::Cone);
    ASSERT_EQ(first.size(), 200u + 4u) << "the burst and the default rate";
    EXPECT_TRUE(SameParticles(first, ParticlesOfARun(7u, ParticleShape::Cone)));
    EXPECT_FALSE(SameParticles(first, ParticlesOfARun(8u, ParticleShape::Cone)));

    // The emitter is not turned, so the y of a unit direction is the cosine of its angle from the
    // cone's axis. At 30 degrees that is about 0.866, and no direction may fall below it.
    const float lowestCos = std::cos(glm::radians(30.0f)) - 1e-5f;
    for (const engine::Particle& particle : first) {
        EXPECT_GE(glm::normalize(particle.velocity).y, lowestCos);
    }
    int below = 0;
    for (const engine::Particle& particle : ParticlesOfARun(7u, ParticleShape::Sphere)) {
        EXPECT_NEAR(glm::length(particle.velocity), 5.0f, 1e-4f) << "the default start speed";
        below += particle.velocity.y < 0.0f ? 1 : 0;
    }
    // An even spread over the sphere would send about half of the 204 downwards, so 50 leaves wide
    // room for chance while still ruling out a cone that points up.
    EXPECT_GT(below, 50) << "a sphere sends them every way";
}

TEST_F(ParticleTest, SceneFilesHoldParticleSystemsAndOnlyLiveOnesAreListed) {
    engine::RegisterParticleComponents();
    engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                   "/engine/particles/fixtures");
    engine::Scene* scene = engine::AssetDatabase::LoadSceneNow("Sparks");
    ASSERT_NE(scene, nullptr);
    std::vector<ParticleSystem*> live;
    ParticleSystem::LiveSystems().ForEach([&](ParticleSystem& system) { live.push_back(&system); });
    ASSERT_EQ(live.size(), 1u) << "the inactive object's system is not live";
    ParticleSystem& sparks = *live[0];
    const engine::ParticleSettings& settings = sparks.Settings();
    EXPECT_FALSE(settings.looping);
    EXPECT_EQ(settings.shape, ParticleShape::Sphere);
    EXPECT_EQ(settings.maxParticles, 64);
    ASSERT_EQ(settings.bursts.size(), 2u);
    EXPECT_EQ(settings.bursts[1].count, 6);
    EXPECT_FLOAT_EQ(settings.sizeOverLifetime.end, 0.0f);
    EXPECT_FLOAT_EQ(settings.colorOverLifetime.end.a, 0.0f);
    EXPECT_FLOAT_EQ(sparks.SimulationSpeed(), 0.5f);
    EXPECT_TRUE(sparks.IsEmitting()) << "plays on awake";

    Frame(kStep);
    EXPECT_EQ(sparks.ParticleCount(), 13u) << "the first burst and the first of the rate";
    // Particles born in this frame have not moved yet, so their positions still lie within the
    // shape's radius around the emitter.
    for (const engine::Particle& particle : sparks.Particles()) {
        EXPECT_LE(glm::distance(particle.position, Vector3(0, 1, 0)), 0.25f + 1e-5f);
    }
    // Deactivating the object takes its system off the live list at once, with no frame in
    // between.
    sparks.Owner().SetActive(false);
    int listed = 0;
    ParticleSystem::LiveSystems().ForEach([&](ParticleSystem&) { ++listed; });
    EXPECT_EQ(listed, 0);
}

}  // namespace
