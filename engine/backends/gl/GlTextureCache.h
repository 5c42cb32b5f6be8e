#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/backends/gl/GlObject.h"

namespace engine {

class Texture;

// GPU copies of textures made in code (a video's frames), by the texture's id. A texture is
// uploaded when first drawn and again only when its version has moved on, so a video frame
// goes up once however many frames show it; a copy unused for a while is released.
class GlTextureCache {
  public:
    static constexpr std::int64_t kUnusedFramesBeforeRelease = 120;

    explicit GlTextureCache(GlObjectCounter& counter) : counter_(counter) {}

    // The GPU copy, brought up to date; null for a texture that was never written.
    const GlObject* Use(const Texture& texture, std::int64_t frame);
    void ReleaseUnused(std::int64_t frame);
    void Clear() { entries_.clear(); }

    // Uploads since the renderer started, for tests and benchmarks.
    std::size_t UploadCount() const { return uploads_; }

  private:
    struct Entry {
        GlObject texture;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };

    void Upload(const Texture& texture, Entry& entry);

    GlObjectCounter& counter_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t uploads_ = 0;
};

}  // namespace engine
