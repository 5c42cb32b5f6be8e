#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// The direction at polar angle acos(cosPolar) from +Y, turned `azimuth` radians about it.
Vector3 FromPolar(float cosPolar, float azimuth) {
    const float sinPolar = std::sqrt(std::max(0.0f, 1.0f - cosPolar * cosPolar));
    return {sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth)};
}

// How many of the evenly spaced emissions at n / rate seconds fall in [from, to).
int RateEmissionsBetween(float rate, float from, float to) {
    if (!(rate > 0.0f)) {
        return 0;
    }
    const double before = std::ceil(static_cast<double>(rate) * from);
    const double upTo = std::ceil(static_cast<double>(rate) * to);
    return static_cast<int>(std::min(upTo - before, 1e9));
}

}  // namespace

StableList<ParticleSystem>& ParticleSystem::LiveSystems() {
    static StableList<ParticleSystem> systems;
    return systems;
}

void ParticleSystem::Fields(FieldVisitor& visitor) {
    settings_.Fields(visitor);
    visitor("simulationSpeed", simulationSpeed_);
}

void ParticleSystem::OnCreate() {
    random_.Seed(static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max())));
    if (settings_.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnEnable() {
    LiveSystems().Add(*this, liveSlot_);
}

void ParticleSystem::OnDisable() {
    LiveSystems().Remove(liveSlot_);
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::DeltaTime() * simulationSpeed_);
}

void ParticleSystem::Play() {
    cycleTime_ = 0.0f;
    emitting_ = true;
    particles_.reserve(MostParticles());
}

std::size_t ParticleSystem::MostParticles() const {
    return static_cast<std::size_t>(std::clamp(settings_.maxParticles, 0, kMaxParticlesLimit));
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Simulate(float step) {
    // A speed that is not a number, or an endless one, would never finish the cycle loop.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        return;
    }
    Age(step);
    EmitOver(step);
}

// Moves every particle on and takes out those that expire; the last one fills the place of an
// expired one, so the order stays the same for the same run.
void ParticleSystem::Age(float step) {
    const Vector3 fall(0.0f, -kGravity * settings_.gravityModifier * step, 0.0f);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += step;
        if (particle.age >= particle.lifetime) {
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += fall;
        particle.position += particle.velocity * step;
        ++i;
    }
}

void ParticleSystem::EmitOver(float step) {
    const float duration = std::max(settings_.duration, kMinDuration);
    float left = step;
    while (emitting_ && left > 0.0f) {
        const float taken = std::min(left, duration - cycleTime_);
        const float to = cycleTime_ + taken;
        const bool cycleEnds = to >= duration;
        EmitBetween(cycleTime_, cycleEnds ? duration : to, cycleEnds);
        left -= taken;
        cycleTime_ = cycleEnds ? 0.0f : to;
        if (cycleEnds && !settings_.looping) {
            emitting_ = false;
            cycleTime_ = duration;
        }
    }
}

void ParticleSystem::EmitBetween(float from, float to, bool closed) {
    int count = RateEmissionsBetween(settings_.rateOverTime, from, to);
    for (const ParticleBurst& burst : settings_.bursts) {
        if (burst.time >= from && (burst.time < to || (closed && burst.time <= to))) {
            count += std::max(burst.count, 0);
        }
    }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    const std::size_t most = MostParticles();
    for (int i = 0; i < count && particles_.size() < most; ++i) {
        particles_.push_back(Spawn());
    }
}

Particle ParticleSystem::Spawn() {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    Particle particle;
    particle.position = transform.Position() + rotation * RandomOffsetInShape();
    particle.velocity = rotation * RandomDirectionInShape() * settings_.startSpeed;
    particle.lifetime = settings_.startLifetime;
    return particle;
}

// Uniform over the shape's directions: the whole sphere, or the cap within `angle` of +Y.
Vector3 ParticleSystem::RandomDirectionInShape() {
    const float lowestCos = settings_.shape == ParticleShape::Sphere
                                ? -1.0f
                                : std::cos(glm::radians(std::clamp(settings_.angle, 0.0f, 180.0f)));
    const float cosPolar = 1.0f - NextUnit() * (1.0f - lowestCos);
    return FromPolar(cosPolar, NextUnit() * kTurn);
}

// Uniform over the ball of `radius`, or the disc of `radius` across +Y.
Vector3 ParticleSystem::RandomOffsetInShape() {
    if (!(settings_.radius > 0.0f)) {
        return Vector3(0.0f);
    }
    const float azimuth = NextUnit() * kTurn;
    if (settings_.shape == ParticleShape::Sphere) {
        const Vector3 direction = FromPolar(1.0f - 2.0f * NextUnit(), azimuth);
        return direction * settings_.radius * std::cbrt(NextUnit());
    }
    const float distance = settings_.radius * std::sqrt(NextUnit());
    return {distance * std::cos(azimuth), 0.0f, distance * std::sin(azimuth)};
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& quads) const {
    const std::size_t first = quads.size();
    quads.resize(first + particles_.size());
    ParticleQuad* out = quads.data() + first;
    // Copies, so that the writes through `out` cannot be taken to change them.
    const Color start = settings_.startColor;
    const SizeOverLifetime size = settings_.sizeOverLifetime;
    const ColorOverLifetime color = settings_.colorOverLifetime;
    const float startSize = settings_.startSize;
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        const Color tint = color.At(life);
        *out++ = {{particle.position.x, particle.position.y, particle.position.z},
                  startSize * size.At(life),
                  {start.r * tint.r, start.g * tint.g, start.b * tint.b, start.a * tint.a}};
    }
}

}  // namespace engine
