/*
 * Ties each particle setting to its file key, for reading and writing alike. Values pass through
 * unchecked; ParticleSystem applies limits on use, such as clamping maxParticles and angle and
 * raising a too short duration.
 */
#include "engine/particles/ParticleModules.h"

namespace engine {

void ParticleSettings::Fields(FieldVisitor& visitor) {
    visitor("duration", duration);
    visitor("looping", looping);
    visitor("playOnAwake", playOnAwake);
    visitor("startLifetime", startLifetime);
    visitor("startSpeed", startSpeed);
    visitor("startSize", startSize);
    visitor("startColor", startColor);
    visitor("gravityModifier", gravityModifier);
    visitor("maxParticles", maxParticles);
    visitor("rateOverTime", rateOverTime);
    visitor("bursts", bursts);
    visitor("shape", shape);
    visitor("angle", angle);
    visitor("radius", radius);
    visitor("sizeOverLifetime", sizeOverLifetime);
    visitor("colorOverLifetime", colorOverLifetime);
}

}  // namespace engine
