#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// One label to draw, as the renderer wants it to look. Sizes are in pixels unless named
// otherwise.
struct SdlTextRequest {
    // The text, its font and size, and the width of the label's rectangle that lines wrap to.
    // The font is a file under the assets folder, or a font of the system's DejaVu family by
    // file name; empty: the default face, DejaVu Sans Bold.
    TextLayoutRequest layout;
    // The colour of text without a colour tag; its alpha is left to the renderer.
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::UpperLeft;
    // The height of the label's rectangle only places the text (it may overflow).
    int boxHeight = 0;
    // An outline around the glyphs and a shadow below them (0: none).
    int outline = 0;
    Color outlineColor = Color::Black();
    int shadowOffset = 0;
    float shadowAlpha = 0.0f;
};

// A drawn label: premultiplied RGBA rows, top row first, `width` x `height` pixels, whose
// lower-left corner sits (left, bottom) pixels from the lower-left corner of the label's
// rectangle (y up).
struct SdlTextBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
    std::vector<std::uint8_t> rgba;
};

// Draws labels with SDL_ttf: laid out by TextLayout through its own SdlTextMeasurer (so what is
// measured is what is drawn), aligned in the rectangle, with outline and drop shadow. Fonts
// are those of the measurer's cache. Main thread only.
class SdlTextRasterizer {
  public:
    SdlTextRasterizer() = default;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // False when SDL_ttf did not start or the default face cannot be opened; Error() says why.
    bool Available() const;
    const std::string& Error() const;

    // Lays out and draws the label. False with an empty bitmap when there is nothing to show
    // (no visible character) or no font to show it with.
    bool Rasterize(const SdlTextRequest& request, SdlTextBitmap& bitmap);

  private:
    SdlTextMeasurer measurer_;
};

}  // namespace engine
