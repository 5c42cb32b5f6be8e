#include "engine/backends/sdl/SdlTextMeasurer.h"

#include <string>

namespace engine {

TTF_Font* SdlTextMeasurer::FontOf(const TextFace& face) {
    if (!fonts_.Available()) {
        return nullptr;
    }
    fonts_.Trim();
    return fonts_.Open(face);
}

std::optional<FontMetrics> SdlTextMeasurer::Metrics(const TextFace& face) {
    TTF_Font* font = FontOf(face);
    if (font == nullptr) {
        return std::nullopt;
    }
    return FontMetrics{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int SdlTextMeasurer::Width(const TextFace& face, std::string_view text) {
    TTF_Font* font = text.empty() ? nullptr : FontOf(face);
    if (font == nullptr) {
        return 0;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
        width = 0;
    }
    return width + fonts_.BoldSmear(face);
}

}  // namespace engine
