#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

// Measures with SDL_ttf, in the fonts of its own cache, exactly as SdlTextRasterizer draws:
// a hand-made bold is as much wider as it is smeared. SDL_ttf needs no display, so headless
// runs measure too.
class SdlTextMeasurer final : public TextMeasurer {
  public:
    // False when no font can be had; Error() says why, and nothing is measured.
    bool Available() const { return fonts_.Available(); }
    const std::string& Error() const { return fonts_.Error(); }

    std::optional<FontMetrics> Metrics(const TextFace& face) override;
    int Width(const TextFace& face, std::string_view text) override;

    // The fonts it measures in, for drawing what it measured.
    SdlFontCache& Fonts() { return fonts_; }

  private:
    // The file's font, with the cache trimmed first: no font is held between calls.
    TTF_Font* FontOf(const SdlFontCache::File& file, int pixels);

    SdlFontCache fonts_;
    // The text measured last, ended by a NUL as SDL_ttf wants; kept to keep its memory.
    std::string terminated_;
};

}  // namespace engine
