#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

// Every scene seen loaded during a run, in load order, with the frame it was first seen loaded
// in and the frame it was first seen gone in. The runtime looks once after the first scene's load
// and once at the end of every frame (after the unloads of the frame took effect), so a scene
// loaded and unloaded within one frame is not seen.
class SceneHistory {
  public:
    struct Entry {
        std::string name;
        ObjectId scene;
        std::int64_t loadedFrame = 0;
        std::optional<std::int64_t> unloadedFrame;
    };

    // Compares the loaded scenes with what was seen before, stamping changes with `frame`.
    void Observe(std::int64_t frame);
    // [{"name": ..., "loadedFrame": n, "unloadedFrame": m or null}, ...]
    nlohmann::json Report() const;

  private:
    std::vector<Entry> entries_;
    std::vector<std::size_t> open_;  // indices of the entries not yet seen unloaded
};

}  // namespace engine
