#include "engine/backends/gl/GlTextureCache.h"

#include "engine/backends/gl/GlRgbaTexture.h"

#include "engine/render/Texture.h"

namespace engine {

const GlObject* GlTextureCache::Use(const Texture& texture, std::int64_t frame) {
    if (texture.Version() == 0) {
        return nullptr;
    }
    Entry& entry = entries_[texture.Id()];
    entry.lastUsed = frame;
    if (entry.version != texture.Version() && !entry.queued) {
        entry.queued = true;
        pending_.push_back({&texture, &entry});
    }
    return &entry.texture;
}

const GlObject* GlTextureCache::UseNow(const Texture& texture, std::int64_t frame) {
    if (texture.Version() == 0) {
        return nullptr;
    }
    Entry& entry = entries_[texture.Id()];
    entry.lastUsed = frame;
    Refresh(texture, entry);
    return &entry.texture;
}

void GlTextureCache::UploadPending() {
    for (const Pending& pending : pending_) {
        // A pass that uploads at once may have brought it up to date already.
        Refresh(*pending.texture, *pending.entry);
    }
    DropPending();
}

void GlTextureCache::Refresh(const Texture& texture, Entry& entry) {
    if (entry.version != texture.Version()) {
        Upload(texture, entry);
    }
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const bool resized = entry.width != texture.Width() || entry.height != texture.Height();
    if (!entry.texture.IsValid()) {
        entry.texture = GlObject(GlObjectKind::Texture, counter_);
    }
    if (resized) {
        DefineRgbaTexture(entry.texture.Id(), texture.Width(), texture.Height(),
                          texture.Pixels().data());
    } else {
        // Same size: the storage is kept and only the pixels go up.
        glBindTexture(GL_TEXTURE_2D, entry.texture.Id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.Pixels().data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.width = texture.Width();
    entry.height = texture.Height();
    entry.version = texture.Version();
    ++uploads_;
}

void GlTextureCache::DropPending() {
    for (const Pending& pending : pending_) {
        pending.entry->queued = false;
    }
    pending_.clear();
}

void GlTextureCache::ReleaseUnused(std::int64_t frame) {
    // Uploads still queued belong to a frame that was not drawn; their textures may be gone by
    // the next, whose Use() queues them again.
    DropPending();
    std::erase_if(entries_, [frame](const auto& item) {
        return frame - item.second.lastUsed > kUnusedFramesBeforeRelease;
    });
}

void GlTextureCache::Clear() {
    pending_.clear();
    entries_.clear();
}

}  // namespace engine
