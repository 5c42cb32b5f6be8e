/*
 * Draws a block of rich text into a premultiplied RGBA bitmap and says where to place it in its
 * box. Rasterize lays the text out with its measurer, then DrawWord renders each word in the fonts
 * of that same measurer, so drawn and measured widths agree. Words gather in a TextPicture as two
 * layers, glyph colour and outline coverage, and Compose merges these with a shadow once the last
 * word is in.
 */
#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/ui/RichTextRuns.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextPlacement.h"

namespace engine {
namespace {

// A rendered run of glyphs as 8-bit coverage, read through whatever format SDL_ttf gave.
class Coverage {
  public:
    // Takes over the surface, which may be null. After a conversion the source is freed at once;
    // if the conversion fails the result is null and Valid() is false.
    explicit Coverage(SDL_Surface* surface) : surface_(surface) {
        if (surface_ != nullptr && surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
            surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
        }
    }
    ~Coverage() { SDL_FreeSurface(surface_); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    bool Valid() const { return surface_ != nullptr; }
    // The size and At() read the surface unchecked, so Valid() has to be asked first.
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    float At(int x, int y) const {
        // Rows are stepped by pitch, in bytes, since a surface may pad them beyond the width.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        // Alpha is the top byte of ARGB8888. The text is rendered in opaque white, so alpha alone
        // is the coverage.
        return static_cast<float>(pixel >> 24) / 255.0f;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// The picture being composed: premultiplied colour for the glyphs, and a coverage mask for
// the outline.
class TextPicture {
  public:
    TextPicture(int width, int height)
        : width_(width),
          height_(height),
          fill_(static_cast<std::size_t>(width * height) * 4, 0.0f),
          outline_(static_cast<std::size_t>(width * height), 0.0f) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Lays the colour over what is there, with the colour already multiplied by alpha. Coverage
    // 0.5 of opaque red on an empty pixel gives (0.5, 0, 0, 0.5); the same again raises alpha to
    // 0.5 + 0.5 * 0.5 = 0.75. Pixels outside the picture are dropped.
    void Fill(int x, int y, Color color, float coverage) {
        if (!Inside(x, y)) {
            return;
        }
        const float a = coverage * color.a;
        float* dst = &fill_[Index(x, y) * 4];
        const float keep = 1.0f - a;
        dst[0] = color.r * a + dst[0] * keep;
        dst[1] = color.g * a + dst[1] * keep;
        dst[2] = color.b * a + dst[2] * keep;
        dst[3] = a + dst[3] * keep;
    }
    void Outline(int x, int y, float coverage) {
        if (Inside(x, y)) {
            float& dst = outline_[Index(x, y)];
            // Takes the larger value instead of adding, so overlapping strokes of neighbouring or
            // smeared glyphs do not thicken the soft edge: 0.4 and 0.7 leave 0.7.
            dst = std::max(dst, coverage);
        }
    }
    void FillGlyphs(const Coverage& glyphs, int left, int top, Color color) {
        for (int y = 0; y < glyphs.Height(); ++y) {
            for (int x = 0; x < glyphs.Width(); ++x) {
                if (const float c = glyphs.At(x, y); c > 0.0f) {
                    Fill(left + x, top + y, color, c);
                }
            }
        }
    }
    void OutlineGlyphs(const Coverage& glyphs, int left, int top) {
        for (int y = 0; y < glyphs.Height(); ++y) {
            for (int x = 0; x < glyphs.Width(); ++x) {
                if (const float c = glyphs.At(x, y); c > 0.0f) {
                    Outline(left + x, top + y, c);
                }
            }
        }
    }

    // A bar under the word at `baseline`, as thick as the font's size makes it, with the
    // outline around it.
    void Underline(int fontHeight, int left, int width, int baseline, int outline, Color color) {
        // A font height of 32 gives a bar 2 pixels thick, starting 2 below the baseline. With an
        // outline of 1 the mask covers rows 1 to 4 below the baseline and the colour rows 2 and 3.
        const int thickness = std::max(1, fontHeight / 16);
        const int y0 = baseline + std::max(1, fontHeight / 12);
        for (int y = y0 - outline; y < y0 + thickness + outline; ++y) {
            for (int x = left - outline; x < left + width + outline; ++x) {
                Outline(x, y, 1.0f);
                if (y >= y0 && y < y0 + thickness && x >= left && x < left + width) {
                    Fill(x, y, color, 1.0f);
                }
            }
        }
    }

    // Shadow under outline under glyphs, written as premultiplied bytes.
    void Compose(const SdlTextRequest& request, bool outlined, std::vector<std::uint8_t>& out) {
        out.assign(static_cast<std::size_t>(width_ * height_) * 4, 0);
        // The shadow falls down and half as far to the right: an offset of 4 reads the pixel 2 to
        // the left and 4 above.
        const int dx = request.shadowOffset / 2;
        const int dy = request.shadowOffset;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float result[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                if (request.shadowAlpha > 0.0f && Inside(x - dx, y - dy)) {
                    // With an outline the shadow is cast by the outline mask, otherwise by the
                    // glyphs' alpha. Just alpha is written, which in premultiplied form makes the
                    // shadow black.
                    const float source = outlined ? outline_[Index(x - dx, y - dy)]
                                                  : fill_[Index(x - dx, y - dy) * 4 + 3];
                    result[3] = source * request.shadowAlpha;
                }
                if (outlined) {
                    const float o = outline_[Index(x, y)] * request.outlineColor.a;
                    const Color& oc = request.outlineColor;
                    result[0] = oc.r * o + result[0] * (1.0f - o);
                    result[1] = oc.g * o + result[1] * (1.0f - o);
                    result[2] = oc.b * o + result[2] * (1.0f - o);
                    result[3] = o + result[3] * (1.0f - o);
                }
                const float* f = &fill_[Index(x, y) * 4];
                std::uint8_t* dst = &out[Index(x, y) * 4];
                for (int c = 0; c < 4; ++c) {
                    // The glyph colour is already premultiplied, so it is added as it is, and the
                    // layers below show through by what its alpha leaves: under a fully opaque
                    // glyph pixel they vanish.
                    const float value = f[c] + result[c] * (1.0f - f[3]);
                    dst[c] = static_cast<std::uint8_t>(
                        std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
                }
            }
        }
    }

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<float> fill_;
    std::vector<float> outline_;
};

// Draws one laid-out word into the picture, whose edges lie `pad` pixels around the text.
void DrawWord(SdlFontCache& fonts, const SdlTextRequest& request, const TextLayout& layout,
              const TextLayout::Word& word, int pad, TextPicture& picture) {
    const RichTextRuns::Run& run = layout.Runs()[word.run];
    const TextFace face = layout.FaceOf(word);
    const SdlFontCache::File& file = fonts.Resolve(face);
    // Open does not trim, so the fill and outline fonts can be held together; going through the
    // measurer's FontOf could close the first.
    TTF_Font* fill = fonts.Open(file, face.pixels);
    if (fill == nullptr) {
        return;
    }
    TTF_Font* outline =
        request.outline > 0 ? fonts.Open(file, face.pixels, request.outline) : nullptr;
    // A run's own colour keeps its alpha, but the label's colour is drawn opaque: its alpha does
    // not enter the bitmap.
    const Color color =
        run.color.value_or(Color{request.color.r, request.color.g, request.color.b, 1.0f});
    const int smear = SdlFontCache::BoldSmear(file, face.pixels);
    const TextLayout::Line& line = layout.Lines()[word.line];
    // The line is aligned within the laid-out block, not the box; Rasterize places the block in
    // the box afterwards.
    const int left =
        pad + HorizontalTextOffset(request.alignment, layout.Width(), line.width) + word.x;
    // The rendered surface starts at the font's ascent, so words of different sizes on one line
    // share its baseline.
    const int top = pad + line.baseline - TTF_FontAscent(fill);
    const SDL_Color white{255, 255, 255, 255};
    const Coverage glyphs(TTF_RenderUTF8_Blended(fill, word.text.c_str(), white));
    if (!glyphs.Valid()) {
        return;
    }
    if (outline != nullptr) {
        const Coverage stroke(TTF_RenderUTF8_Blended(outline, word.text.c_str(), white));
        for (int dx = 0; stroke.Valid() && dx <= smear; ++dx) {
            // The stroke's surface is larger than the glyphs', so it is centred on them: a stroke
            // 24 wide over glyphs 20 wide starts 2 pixels further left.
            picture.OutlineGlyphs(stroke, left + dx - (stroke.Width() - glyphs.Width()) / 2,
                                  top - (stroke.Height() - glyphs.Height()) / 2);
        }
    }
    // Draws the glyphs once, and again one pixel further right for each pixel of smear, which is
    // the hand-made bold that Width() allowed for.
    for (int dx = 0; dx <= smear; ++dx) {
        picture.FillGlyphs(glyphs, left + dx, top, color);
    }
    if (run.underline) {
        picture.Underline(TTF_FontHeight(fill), left, word.width, pad + line.baseline,
                          request.outline, color);
    }
}

}  // namespace

bool SdlTextRasterizer::Available() const {
    return measurer_.Available();
}

const std::string& SdlTextRasterizer::Error() const {
    return measurer_.Error();
}

bool SdlTextRasterizer::Rasterize(const SdlTextRequest& request, SdlTextBitmap& bitmap) {
    // Reset first, so that a false return leaves an empty bitmap instead of the previous text.
    bitmap.width = bitmap.height = bitmap.left = bitmap.bottom = 0;
    bitmap.rgba.clear();
    if (!Available()) {
        return false;
    }
    const TextLayout layout = TextLayout::Make(request.layout, measurer_);
    if (layout.Words().empty()) {
        return false;
    }
    // Room on every side for the outline and the shadow, plus 2 pixels. An outline of 2 and a
    // shadow offset of 3 give 7, so a block 100 wide makes a picture 114 wide.
    const int pad = request.outline + std::max(request.shadowOffset, 0) + 2;
    TextPicture picture(layout.Width() + 2 * pad, layout.Height() + 2 * pad);
    for (const TextLayout::Word& word : layout.Words()) {
        DrawWord(measurer_.Fonts(), request, layout, word, pad, picture);
    }
    picture.Compose(request, request.outline > 0, bitmap.rgba);
    bitmap.width = picture.Width();
    bitmap.height = picture.Height();
    // The padding is taken off again so that the text, not the picture's edge, lands at the
    // aligned place: an offset of 10 with a pad of 7 puts the bitmap at 3. Both values may be
    // negative.
    bitmap.left =
        HorizontalTextOffset(request.alignment, request.layout.boxWidth, layout.Width()) - pad;
    bitmap.bottom = VerticalTextOffset(request.alignment, request.boxHeight, layout.Height()) - pad;
    return true;
}

}  // namespace engine
