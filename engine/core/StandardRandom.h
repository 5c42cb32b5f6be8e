#pragma once

#include "engine/core/Random.h"

namespace engine {

// A pseudo-random generator object that callers create, seed and pass to helpers. Independent
// of the shared Random. The draws are virtual so that tests can count or script them.
class StandardRandom {
  public:
    // Seeded from the clock; generators made one after another still get different seeds.
    StandardRandom();
    explicit StandardRandom(int seed);
    virtual ~StandardRandom() = default;
    StandardRandom(const StandardRandom&) = default;
    StandardRandom& operator=(const StandardRandom&) = default;

    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0. Throws std::out_of_range when
    // maxExclusive is negative.
    virtual int Next(int maxExclusive);
    // Uniform in [min, maxExclusive); min when they are equal. Throws std::out_of_range when
    // min > maxExclusive.
    virtual int Next(int min, int maxExclusive);
    // Uniform in [0, 1).
    virtual double NextDouble();

  private:
    int Draw(int min, int maxExclusive);

    detail::Xoshiro128 generator_;
};

}  // namespace engine
