/*
 * Keeps a bitmap and a texture per label and rasterizes again only when something that shapes the
 * picture has changed. The work has two steps: Use finds the label's entry and lets Redraw refresh
 * a stale one on the CPU, and Upload later sends the queued bitmaps to GL, so it belongs after the
 * frame's Use calls and before the textures are drawn. The queue holds pointers into entries_, so
 * removing an entry must also take it out of pending_.
 */
#include "engine/backends/gl/GlTextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/gl/GlRgbaTexture.h"

namespace engine {
namespace {

// Index in the high half, generation in the low: index 5 with generation 2 gives 0x500000002.
// StillExists splits it the same way.
std::uint64_t KeyOf(const Text& label) {
    const ObjectId id = label.Id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// A destroyed label is never drawn again: its texture can go at once.
bool StillExists(std::uint64_t key) {
    const ObjectId id{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
    return Object::Find(id) != nullptr;
}

// Alpha is left out, so a label that merely fades is not rasterized again.
bool SameRgb(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

float Luminance(const Color& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

}  // namespace

// Light text of 14 pixels or more gets a dark outline of its own hue; the rest gets only a shadow.
// White at 24 pixels has outline 2 and shadow offset 2; at 12 pixels it has no outline and offset
// 1.
void GlTextCache::Decorate(Color color, int pixelSize, SdlTextRequest& request) {
    const bool light = Luminance(color) > 0.55f;
    if (light && pixelSize >= 14) {
        request.outline = std::max(1, static_cast<int>(std::lround(pixelSize / 12.0f)));
        request.outlineColor = {color.r * 0.15f, color.g * 0.15f, color.b * 0.2f, 0.9f};
        request.shadowOffset = std::max(1, static_cast<int>(std::lround(pixelSize / 14.0f)));
        request.shadowAlpha = 0.4f;
    } else {
        request.outline = 0;
        request.shadowOffset = std::max(1, static_cast<int>(std::lround(pixelSize / 24.0f)));
        request.shadowAlpha = light ? 0.5f : 0.15f;
    }
}

// Must compare every input Redraw stores, or a change would leave the old picture showing. Floats
// are compared exactly, so the slightest change of scale redraws.
bool GlTextCache::Shows(const Entry& entry, const Text& label, int boxWidth, int boxHeight,
                        float pixelsPerUnit) {
    return entry.boxWidth == boxWidth && entry.boxHeight == boxHeight &&
           entry.pixelsPerUnit == pixelsPerUnit && entry.fontSize == label.FontSize() &&
           entry.alignment == label.Alignment() && entry.richText == label.RichText() &&
           SameRgb(entry.color, label.GetColor()) && entry.text == label.GetText() &&
           entry.font == label.Font();
}

const GlTextCache::Entry& GlTextCache::Use(const Text& label, int boxWidth, int boxHeight,
                                           float pixelsPerUnit, std::int64_t frame) {
    Entry& entry = entries_[KeyOf(label)];
    entry.lastUsed = frame;
    if (!Shows(entry, label, boxWidth, boxHeight, pixelsPerUnit)) {
        Redraw(entry, label, boxWidth, boxHeight, pixelsPerUnit);
    }
    return entry;
}

void GlTextCache::Redraw(Entry& entry, const Text& label, int boxWidth, int boxHeight,
                         float pixelsPerUnit) {
    // Stored even if nothing turns out visible, so an unchanged blank label is not rasterized
    // every frame.
    entry.text = label.GetText();
    entry.richText = label.RichText();
    entry.color = label.GetColor();
    entry.fontSize = label.FontSize();
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.alignment = label.Alignment();
    entry.boxWidth = boxWidth;
    entry.boxHeight = boxHeight;
    entry.font = label.Font();

    SdlTextRequest request;
    request.layout.text = entry.text;
    request.layout.richText = entry.richText;
    request.color = entry.color;
    request.layout.fontSize = entry.fontSize;
    request.layout.pixelsPerUnit = pixelsPerUnit;
    request.alignment = entry.alignment;
    request.layout.boxWidth = boxWidth;
    request.boxHeight = boxHeight;
    request.layout.font = entry.font;
    // Font size 14 at 1.5 pixels per unit gives 21.
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(entry.fontSize) * pixelsPerUnit));
    Decorate(entry.color, pixelSize, request);
    entry.visible = rasterizer_.Rasterize(request, entry.bitmap);
    ++rasterized_;
    if (entry.visible && !entry.needsUpload) {
        entry.needsUpload = true;
        pending_.push_back(&entry);
    }
}

void GlTextCache::Upload() {
    for (Entry* entry : pending_) {
        if (!entry->needsUpload || !entry->visible) {
            continue;
        }
        // Made at the first upload and redefined later, so a redrawn label keeps its GL object.
        if (!entry->texture.IsValid()) {
            entry->texture = GlObject(GlObjectKind::Texture, counter_);
        }
        DefineRgbaTexture(entry->texture.Id(), entry->bitmap.width, entry->bitmap.height,
                          entry->bitmap.rgba.data());
        entry->needsUpload = false;
    }
    pending_.clear();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlTextCache::ReleaseUnused(std::int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::int64_t unused = frame - it->second.lastUsed;
        // A label used this frame has unused 0 and is kept without looking its object up.
        if (unused > kUnusedFramesBeforeRelease || (unused > 0 && !StillExists(it->first))) {
            // A frame that was built but not drawn leaves its uploads queued.
            std::erase(pending_, &it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextCache::Clear() {
    // The queued pointers would dangle once the entries are gone.
    pending_.clear();
    entries_.clear();
}

}  // namespace engine
