#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/ColorLerp.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

// Where particles start and which way they fly.
enum class ParticleShape {
    Cone = 0,    // within `angle` degrees of the object's up, from a disc of `radius` across it
    Sphere = 1,  // any direction, from a ball of `radius`
};

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::string_view kWhat = "particle shape";
    static constexpr std::array<std::string_view, 2> kNames{"cone", "sphere"};
};

// `count` particles at once when the system's time into its cycle reaches `time`.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;

    void Fields(FieldVisitor& visitor) {
        visitor("time", time);
        visitor("count", count);
    }
};

// A factor of the start size, straight from `start` at birth to `end` at death.
struct SizeOverLifetime {
    float start = 1.0f;
    float end = 1.0f;

    float At(float life) const { return start + (end - start) * life; }
    void Fields(FieldVisitor& visitor) {
        visitor("start", start);
        visitor("end", end);
    }
};

// A tint of the start colour, straight from `start` at birth to `end` at death.
struct ColorOverLifetime {
    Color start = Color::White();
    Color end = Color::White();

    Color At(float life) const { return LerpColor(start, end, life); }
    void Fields(FieldVisitor& visitor) {
        visitor("start", start);
        visitor("end", end);
    }
};

// How a particle system emits and what its particles do (see ParticleSystem). File fields, with
// their defaults: "duration" (5), "looping" (true), "playOnAwake" (true), "startLifetime" (5),
// "startSpeed" (5), "startSize" (1), "startColor" (white), "gravityModifier" (0),
// "maxParticles" (1000), "rateOverTime" (10), "bursts" (none; [{"time": 0.5, "count": 30}]),
// "shape" ("cone" or "sphere"), "angle" (25, degrees), "radius" (0), "sizeOverLifetime"
// ({"start": 1, "end": 1}), "colorOverLifetime" ({"start": [1, 1, 1, 1], "end": [1, 1, 1, 1]}).
struct ParticleSettings {
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;
    float radius = 0.0f;
    SizeOverLifetime sizeOverLifetime;
    ColorOverLifetime colorOverLifetime;

    void Fields(FieldVisitor& visitor);
};

// One live particle, in world space: once emitted it no longer follows its system's object.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// What the renderer draws of one particle: a camera-facing square of `size` around `position`.
struct ParticleQuad {
    float position[3];
    float size;
    float color[4];
};
static_assert(sizeof(ParticleQuad) == 8 * sizeof(float));

}  // namespace engine
