#pragma once

#include <cstdint>

namespace engine {

// How a tween's progress (0 at its start, 1 at its end) maps onto the way from its start value
// to its end value. Every curve passes through 0 and 1.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,     // starts slowly
    OutQuad,    // slows down towards the end
    InOutQuad,  // slow at both ends
};

// What a tween uses unless it asks for another curve. A slide that slows into place reads as
// settling rather than stopping short, which is what UI motion wants most of the time.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at `progress`, which is clamped to 0..1 first.
float EasedProgress(Ease ease, float progress);

}  // namespace engine
