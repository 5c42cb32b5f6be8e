/*
 * Decodes an image file into a premultiplied RGBA texture when its address is first asked for, and
 * hands out the same entry afterwards. Use stamps the entry with the frame number, and
 * ReleaseUnused measures idleness from that stamp. A failed load stays in the map as a marker, so
 * the file is not tried again until Clear empties it.
 */
#include "engine/backends/gl/GlSpriteCache.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/backends/gl/GlRgbaTexture.h"
#include "engine/core/Log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wconversion"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

const GlSpriteCache::Entry* GlSpriteCache::Use(std::string_view address, std::int64_t frame) {
    auto found = entries_.find(address);
    if (found == entries_.end()) {
        // Inserted before loading, so that a failure is remembered too.
        found = entries_.emplace(std::string(address), Entry{}).first;
        Load(address, found->second);
    }
    Entry& entry = found->second;
    entry.lastUsed = frame;
    return entry.failed ? nullptr : &entry;
}

void GlSpriteCache::Load(std::string_view address, Entry& entry) {
    const std::filesystem::path file = AssetDatabase::Root() / address;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, which the four-byte steps below
    // rely on.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        entry.failed = true;
        Log::Plain("sprite " + std::string(address) + " cannot be read (" + stbi_failure_reason() +
                   "); its image is drawn as a plain panel");
        return;
    }
    // Premultiplied, as the UI blends.
    for (int i = 0; i < width * height; ++i) {
        stbi_uc* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
        const unsigned alpha = p[3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
            // division would give 100.
            p[c] = static_cast<stbi_uc>((p[c] * alpha + 127) / 255);
        }
    }
    entry.texture = GlObject(GlObjectKind::Texture, counter_);
    DefineRgbaTexture(entry.texture.Id(), width, height, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    entry.width = width;
    entry.height = height;
}

void GlSpriteCache::ReleaseUnused(std::int64_t frame) {
    // Failed sprites hold no GL object and are kept, so that they are reported only once.
    std::erase_if(entries_, [frame](const auto& item) {
        const Entry& entry = item.second;
        // A sprite last used in frame 10 survives frame 130 and goes in frame 131.
        return !entry.failed && frame - entry.lastUsed > kUnusedFramesBeforeRelease;
    });
}

}  // namespace engine
