#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/gl/GlObject.h"
#include "engine/backends/sdl/SdlTextRasterizer.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

// One texture per label, by the label's identity: drawn again only when what it shows
// changes (text, colour, size, alignment, rectangle or font), released once the label is
// destroyed or has not been drawn for a while. Drawing happens on the CPU when a label is used;
// uploads wait for Upload(), so that the GL work of a frame stays in one place.
class GlTextCache {
  public:
    static constexpr std::int64_t kUnusedFramesBeforeRelease = 60;

    struct Entry {
        std::string text;
        bool richText = true;
        Color color;
        int fontSize = 0;
        float pixelsPerUnit = 0.0f;
        TextAlignment alignment = TextAlignment::UpperLeft;
        int boxWidth = -1;
        int boxHeight = -1;
        std::string font;

        GlObject texture;
        SdlTextBitmap bitmap;
        bool visible = false;
        bool needsUpload = false;
        std::int64_t lastUsed = 0;
    };

    explicit GlTextCache(GlObjectCounter& counter) : counter_(counter) {}

    bool Available() const { return rasterizer_.Available(); }
    const std::string& Error() const { return rasterizer_.Error(); }

    // The label's texture for this frame, drawn again first when anything it shows changed.
    // Its box is the label's rectangle in pixels; pixelsPerUnit turns font sizes into pixels.
    const Entry& Use(const Text& label, int boxWidth, int boxHeight, float pixelsPerUnit,
                     std::int64_t frame);
    // Sends the labels drawn since the last call to the GPU.
    void Upload();
    void ReleaseUnused(std::int64_t frame);
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    // Labels drawn on the CPU since the start (how often the cache missed).
    std::size_t RasterizedCount() const { return rasterized_; }

    // The outline and shadow that keep a label readable over the 3D view: light text gets a
    // dark outline and a drop shadow, dark text a faint shadow only.
    static void Decorate(Color color, int pixelSize, SdlTextRequest& request);

  private:
    static bool Shows(const Entry& entry, const Text& label, int boxWidth, int boxHeight,
                      float pixelsPerUnit);
    void Redraw(Entry& entry, const Text& label, int boxWidth, int boxHeight, float pixelsPerUnit);

    GlObjectCounter& counter_;
    SdlTextRasterizer rasterizer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Entry*> pending_;
    std::size_t rasterized_ = 0;
};

}  // namespace engine
