#include "engine/backends/gl/GlTextureCache.h"

#include "engine/render/Texture.h"

namespace engine {

const GlObject* GlTextureCache::Use(const Texture& texture, std::int64_t frame) {
    if (texture.Version() == 0) {
        return nullptr;
    }
    Entry& entry = entries_[texture.Id()];
    entry.lastUsed = frame;
    if (entry.version != texture.Version()) {
        Upload(texture, entry);
    }
    return &entry.texture;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const bool resized = entry.width != texture.Width() || entry.height != texture.Height();
    if (!entry.texture.IsValid()) {
        entry.texture = GlObject(GlObjectKind::Texture, counter_);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // Same size: the storage is kept and only the pixels go up.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.Pixels().data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.width = texture.Width();
    entry.height = texture.Height();
    entry.version = texture.Version();
    ++uploads_;
}

void GlTextureCache::ReleaseUnused(std::int64_t frame) {
    std::erase_if(entries_, [frame](const auto& item) {
        return frame - item.second.lastUsed > kUnusedFramesBeforeRelease;
    });
}

}  // namespace engine
