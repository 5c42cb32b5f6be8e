#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/backends/gl/GlObject.h"

namespace engine {

// Images' sprites by address under the assets folder (PNG and the other formats stb_image
// reads), loaded on first use and released once unused for a while. A sprite that cannot be
// loaded is reported once and its image drawn as a plain panel.
class GlSpriteCache {
  public:
    static constexpr std::int64_t kUnusedFramesBeforeRelease = 120;

    struct Entry {
        GlObject texture;
        int width = 0;
        int height = 0;
        bool failed = false;
        std::int64_t lastUsed = 0;
    };

    explicit GlSpriteCache(GlObjectCounter& counter) : counter_(counter) {}

    // The loaded sprite, or null when it cannot be shown.
    const Entry* Use(std::string_view address, std::int64_t frame);
    void ReleaseUnused(std::int64_t frame);
    void Clear() { entries_.clear(); }

  private:
    void Load(std::string_view address, Entry& entry);

    GlObjectCounter& counter_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
