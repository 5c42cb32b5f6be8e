#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace detail {
namespace {

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix32(std::uint32_t& counter) {
    std::uint32_t z = (counter += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Xoshiro128::Seed(std::uint32_t seed) {
    std::uint32_t counter = seed;
    for (std::uint32_t& word : state_) {
        word = SplitMix32(counter);
    }
    // The all-zero state would only ever give zeros.
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) {
        state_[0] = 1;
    }
}

std::uint32_t Xoshiro128::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

std::uint32_t Xoshiro128::NextBelow(std::uint32_t bound) {
    // Multiply-and-shift maps 32 random bits onto [0, bound); the low product tells when the
    // draw fell in the short final stripe that would bias the result, and then draws again.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float Xoshiro128::NextFloatClosed() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1u;
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kSteps);
}

double Xoshiro128::NextDoubleHalfOpen() {
    const std::uint64_t high = NextUInt();
    const std::uint64_t low = NextUInt();
    const std::uint64_t bits = ((high << 32) | low) >> 11;
    return static_cast<double>(bits) * 0x1.0p-53;
}

}  // namespace detail

detail::Xoshiro128& Random::Generator() {
    static detail::Xoshiro128 generator(kDefaultSeed);
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().Seed(seed);
}

void Random::Reset() {
    InitState(kDefaultSeed);
}

float Random::Value() {
    return Generator().NextFloatClosed();
}

float Random::Range(float min, float max) {
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    // Rounding of lo + span * t may land a hair outside the range.
    return std::clamp(lo + (hi - lo) * Value(), lo, hi);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // The span fits 32 unsigned bits even for the widest int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Generator().NextBelow(span));
}

glm::quat Random::Rotation() {
    // Three uniform numbers mapped onto the unit 3-sphere with equal density everywhere.
    detail::Xoshiro128& generator = Generator();
    const auto u1 = static_cast<float>(generator.NextDoubleHalfOpen());
    const auto u2 = static_cast<float>(generator.NextDoubleHalfOpen());
    const auto u3 = static_cast<float>(generator.NextDoubleHalfOpen());
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    glm::quat q;
    q.x = a * std::sin(kTwoPi * u2);
    q.y = a * std::cos(kTwoPi * u2);
    q.z = b * std::sin(kTwoPi * u3);
    q.w = b * std::cos(kTwoPi * u3);
    return q;
}

}  // namespace engine
