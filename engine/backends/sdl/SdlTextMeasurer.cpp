/*
 * Answers the layout's questions about line heights and word widths from the SDL_ttf fonts of its
 * own cache. Both queries resolve the face to a file and fetch its font through FontOf, which may
 * close fonts handed out before.
 */
#include "engine/backends/sdl/SdlTextMeasurer.h"

#include <string>

namespace engine {

TTF_Font* SdlTextMeasurer::FontOf(const SdlFontCache::File& file, int pixels) {
    if (!fonts_.Available()) {
        return nullptr;
    }
    // Trimming comes before opening, so the font returned is not closed until a later call.
    fonts_.Trim();
    return fonts_.Open(file, pixels);
}

std::optional<FontMetrics> SdlTextMeasurer::Metrics(const TextFace& face) {
    TTF_Font* font = FontOf(fonts_.Resolve(face), face.pixels);
    if (font == nullptr) {
        return std::nullopt;
    }
    // SDL_ttf gives the descent as a negative number below the baseline; it is passed on as a
    // positive depth.
    return FontMetrics{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int SdlTextMeasurer::Width(const TextFace& face, std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const SdlFontCache::File& file = fonts_.Resolve(face);
    TTF_Font* font = FontOf(file, face.pixels);
    if (font == nullptr) {
        return 0;
    }
    // A string_view need not end in a NUL, which SDL_ttf relies on to find the end.
    terminated_.assign(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, terminated_.c_str(), &width, &height) != 0) {
        width = 0;
    }
    return width + SdlFontCache::BoldSmear(file, face.pixels);
}

}  // namespace engine
