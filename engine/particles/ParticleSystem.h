#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/StableList.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

// Emits and moves particles in game time, in its update: each update simulates the frame's
// game step times `simulationSpeed` (0 or less, or not finite, freezes the particles). The
// renderer draws the particles of every live system as camera-facing squares.
//
// A cycle lasts `duration` seconds of the system's own time. Within it, `rateOverTime`
// particles a second come out evenly (at 0, 1 / rate, 2 / rate ... s) and each burst gives its
// count once, when the cycle's time reaches the burst's time. A looping system starts the next
// cycle at once; one that does not loop stops emitting at the end of its cycle, and its
// particles live on until they expire. No more than `maxParticles` live at once: what would
// pass it is not emitted.
//
// A particle starts at the object's world position (offset within the shape's radius), flies
// at `startSpeed` in a direction of the shape, falls with `gravityModifier` times 9.81 m/s^2
// along world -Y, and expires once its age reaches `startLifetime`. Its size and colour are the
// start values scaled over its life (SizeOverLifetime, ColorOverLifetime).
//
// The random directions come from a generator of the system's own, seeded from the engine's
// shared one when the system is created, so a run's seed gives the same particles.
//
// File fields: those of ParticleSettings, and "simulationSpeed" (default 1).
class ParticleSystem final : public Behaviour {
    ORV_COMPONENT(ParticleSystem)

  public:
    static constexpr float kGravity = 9.81f;
    // The shortest cycle; a shorter duration counts as this.
    static constexpr float kMinDuration = 0.01f;
    // The most particles a system may hold at once.
    static constexpr int kMaxParticlesLimit = 1'000'000;

    // The live systems, in the order they became live.
    static StableList<ParticleSystem>& LiveSystems();

    // Starts emitting from the start of a cycle (the particles alive go on living).
    void Play();
    // Stops emitting; the particles alive go on until they expire, unless `clear`.
    void Stop(bool clear = false);
    // Takes out every particle at once.
    void Clear();
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    // Moves the system on by `step` seconds of its own time, as one update does with the frame's
    // game step times the simulation speed.
    void Simulate(float step);

    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    // Seconds into the current cycle.
    float CycleTime() const { return cycleTime_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Adds the squares to draw, one per live particle.
    void AppendQuads(std::vector<ParticleQuad>& quads) const;

    // The settings; changes take effect at the next emission.
    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    std::size_t MostParticles() const;
    void Age(float step);
    void EmitOver(float step);
    // Emits what falls due between two times of one cycle; `closed` takes bursts at `to` too.
    void EmitBetween(float from, float to, bool closed);
    void Emit(int count);
    Particle Spawn();
    Vector3 RandomDirectionInShape();
    Vector3 RandomOffsetInShape();
    float NextUnit() { return random_.NextFloatClosed(); }

    ParticleSettings settings_;
    float simulationSpeed_ = 1.0f;
    float cycleTime_ = 0.0f;
    bool emitting_ = false;
    std::vector<Particle> particles_;
    detail::Xoshiro128 random_{Random::kDefaultSeed};
    std::size_t liveSlot_ = 0;
};

}  // namespace engine
