#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/backends/gl/GlObject.h"

namespace engine {

// Measures the GPU time of each frame's GL work with time-elapsed queries. Results are read
// only once the driver has them, a frame or two later, from a ring of queries, so the CPU
// never waits on the GPU.
class GlFrameTimer {
  public:
    static constexpr std::size_t kQueries = 3;

    void Initialize(GlObjectCounter& counter);
    void Release();

    void Begin();
    void End();
    // The newest result that has come in since the last call, in milliseconds.
    std::optional<double> Collect();

  private:
    std::array<GlObject, kQueries> queries_;
    std::array<bool, kQueries> pending_{};
    std::array<std::uint64_t, kQueries> issued_{};
    std::size_t next_ = 0;
    std::uint64_t serial_ = 0;
    bool active_ = false;
};

}  // namespace engine
