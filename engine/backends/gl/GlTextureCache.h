#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends/gl/GlObject.h"

namespace engine {

class Texture;

// GPU copies of textures made in code (a video's frames), by the texture's id. A texture is
// uploaded when first drawn and again only when its version has moved on, so a video frame
// goes up once however many frames show it; a copy unused for a while is released. Use() does
// no GL work, so that a pass can call it while it builds on the CPU and leave the uploads to
// UploadPending() in its GL phase.
class GlTextureCache {
  public:
    static constexpr std::int64_t kUnusedFramesBeforeRelease = 120;

    explicit GlTextureCache(GlObjectCounter& counter) : counter_(counter) {}

    // The GPU copy, marked used; when the texture has moved on, its upload waits for
    // UploadPending(). The copy keeps its address, but holds nothing (is not valid) before its
    // first upload. Null for a texture that was never written. The texture must live until
    // the uploads.
    const GlObject* Use(const Texture& texture, std::int64_t frame);
    // Use() and the upload at once, for a pass already in its GL phase.
    const GlObject* UseNow(const Texture& texture, std::int64_t frame);
    // Sends the textures that moved on since their last upload to the GPU.
    void UploadPending();
    void ReleaseUnused(std::int64_t frame);
    void Clear();

    // Uploads since the renderer started, for tests and benchmarks.
    std::size_t UploadCount() const { return uploads_; }

  private:
    struct Entry {
        GlObject texture;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        bool queued = false;
    };
    struct Pending {
        const Texture* texture;
        Entry* entry;
    };

    // Brings the entry up to date unless it already is.
    void Refresh(const Texture& texture, Entry& entry);
    void Upload(const Texture& texture, Entry& entry);
    void DropPending();

    GlObjectCounter& counter_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Pending> pending_;
    std::size_t uploads_ = 0;
};

}  // namespace engine
