#pragma once

#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace detail {

// xoshiro128** with a splitmix32 seeder: 128 bits of state, integer arithmetic only, so one
// seed gives the same numbers on every platform and compiler.
class Xoshiro128 {
  public:
    explicit Xoshiro128(std::uint32_t seed) { Seed(seed); }
    explicit Xoshiro128(const std::array<std::uint32_t, 4>& state) : state_(state) {}

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // Uniform in [0, bound); 0 when bound is 0. Unbiased (rejects the uneven remainder).
    std::uint32_t NextBelow(std::uint32_t bound);
    // Uniform in [0, 1], both ends included, on a grid of 2^24 - 1 steps.
    float NextFloatClosed();
    // Uniform in [0, 1), on a grid of 2^-53.
    double NextDoubleHalfOpen();

  private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace detail

// The engine's shared generator, for gameplay randomness that a run's seed should reproduce.
// Main thread only.
class Random {
  public:
    static constexpr std::uint32_t kDefaultSeed = 0x5EED1234u;

    static void InitState(std::uint32_t seed);
    // Back to the state of a fresh run (kDefaultSeed).
    static void Reset();

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in the closed range between min and max (either order).
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A unit quaternion uniformly distributed over all rotations.
    static glm::quat Rotation();

  private:
    static detail::Xoshiro128& Generator();
};

}  // namespace engine
