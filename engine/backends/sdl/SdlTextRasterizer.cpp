#include "engine/backends/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/ui/RichTextRuns.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDejaVuSans = "DejaVuSans.ttf";

// A font file, the styles SDL_ttf draws onto it, and whether bold must be made by hand (SDL_ttf
// does not embolden a face that is bold already).
struct Face {
    std::string path;
    int style = TTF_STYLE_NORMAL;
    bool boldByHand = false;
};

std::string SystemFont(std::string_view file) {
    return (fs::path(SdlTextRasterizer::kSystemFontFolder) / file).string();
}

// The real DejaVu Sans faces, so that bold and italic are drawn by their own designs.
std::string_view DejaVuSansFile(bool bold, bool italic) {
    if (bold) {
        return italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf";
    }
    return italic ? "DejaVuSans-Oblique.ttf" : kDejaVuSans;
}

// The default face is bold already (labels read better on a busy 3D view), so <b> draws its
// glyphs heavier still by hand, to stay visible.
Face DefaultFace(bool bold, bool italic) {
    return {SystemFont(DejaVuSansFile(true, italic)), TTF_STYLE_NORMAL, bold};
}

// How many pixels to the right a hand-made bold repeats the glyphs.
int BoldSmear(const Face& face, int pixels) {
    return face.boldByHand ? std::max(1, static_cast<int>(std::lround(pixels / 18.0f))) : 0;
}

// One word placed on a line.
struct Piece {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
    std::string text;
    int x = 0;
    int width = 0;
    std::size_t line = 0;
    Color color;
    bool underline = false;
    int smear = 0;
};

struct Line {
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int skip = 0;
    int baseline = 0;
    bool measured = false;

    void Include(TTF_Font* font) {
        ascent = std::max(ascent, TTF_FontAscent(font));
        descent = std::max(descent, -TTF_FontDescent(font));
        skip = std::max(skip, TTF_FontLineSkip(font));
        measured = true;
    }
};

int TextWidth(TTF_Font* font, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int HorizontalOffset(TextAlignment alignment, int room, int width) {
    switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return static_cast<int>(std::floor(static_cast<float>(room - width) * 0.5f));
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return room - width;
        default:
            return 0;
    }
}

// From the bottom of the rectangle to the bottom of the text block, y up.
int VerticalOffset(TextAlignment alignment, int room, int height) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return room - height;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return static_cast<int>(std::floor(static_cast<float>(room - height) * 0.5f));
        default:
            return 0;
    }
}

// A rendered run of glyphs as 8-bit coverage, read through whatever format SDL_ttf gave.
class Coverage {
  public:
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
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    float At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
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

    // Shadow under outline under glyphs, written as premultiplied bytes.
    void Compose(const SdlTextRequest& request, bool outlined, std::vector<std::uint8_t>& out) {
        out.assign(static_cast<std::size_t>(width_ * height_) * 4, 0);
        const int dx = request.shadowOffset / 2;
        const int dy = request.shadowOffset;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float result[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                if (request.shadowAlpha > 0.0f && Inside(x - dx, y - dy)) {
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

}  // namespace

struct SdlTextRasterizer::Impl {
    bool ttfStarted = false;
    std::string error;
    std::map<std::string, TTF_Font*, std::less<>> fonts;
    std::set<std::string, std::less<>> reportedMissing;

    ~Impl() {
        CloseFonts();
        if (ttfStarted) {
            TTF_Quit();
        }
    }

    void CloseFonts() {
        for (auto& [key, font] : fonts) {
            TTF_CloseFont(font);
        }
        fonts.clear();
    }

    TTF_Font* Open(const Face& face, int pixels, int outline) {
        const std::string key = face.path + '|' + std::to_string(face.style) + '|' +
                                std::to_string(pixels) + '|' + std::to_string(outline);
        if (const auto found = fonts.find(key); found != fonts.end()) {
            return found->second;
        }
        TTF_Font* font = TTF_OpenFont(face.path.c_str(), pixels);
        if (font == nullptr) {
            return nullptr;
        }
        TTF_SetFontStyle(font, face.style);
        TTF_SetFontOutline(font, outline);
        fonts.emplace(key, font);
        return font;
    }

    std::optional<std::string> FindFile(std::string_view address) {
        std::vector<fs::path> candidates;
        if (!AssetDatabase::Root().empty()) {
            candidates.push_back(AssetDatabase::Root() / address);
        }
        candidates.emplace_back(address);
        candidates.push_back(fs::path(kSystemFontFolder) / fs::path(address).filename());
        std::error_code ignored;
        for (const fs::path& candidate : candidates) {
            if (candidate.has_filename() && fs::is_regular_file(candidate, ignored)) {
                return candidate.string();
            }
        }
        return std::nullopt;
    }

    Face Resolve(std::string_view address, bool bold, bool italic) {
        if (address.empty()) {
            return DefaultFace(bold, italic);
        }
        const auto file = FindFile(address);
        if (!file) {
            if (reportedMissing.insert(std::string(address)).second) {
                Log::Plain("font " + std::string(address) + " not found; the default font is used");
            }
            return DefaultFace(bold, italic);
        }
        if (fs::path(*file).filename() == kDejaVuSans) {
            const fs::path folder = fs::path(*file).parent_path();
            return {(folder / DejaVuSansFile(bold, italic)).string(), TTF_STYLE_NORMAL};
        }
        return {*file, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0)};
    }
};

SdlTextRasterizer::SdlTextRasterizer() : impl_(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) {
        impl_->error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return;
    }
    impl_->ttfStarted = true;
    if (impl_->Open(DefaultFace(false, false), 16, 0) == nullptr) {
        impl_->error = "the default font cannot be opened: " + DefaultFace(false, false).path +
                       ": " + TTF_GetError();
    }
}

SdlTextRasterizer::~SdlTextRasterizer() = default;

bool SdlTextRasterizer::Available() const {
    return impl_->ttfStarted && impl_->error.empty();
}

const std::string& SdlTextRasterizer::Error() const {
    return impl_->error;
}

std::size_t SdlTextRasterizer::OpenFontCount() const {
    return impl_->fonts.size();
}

bool SdlTextRasterizer::Rasterize(const SdlTextRequest& request, SdlTextBitmap& bitmap) {
    bitmap.width = bitmap.height = bitmap.left = bitmap.bottom = 0;
    bitmap.rgba.clear();
    if (!Available()) {
        return false;
    }
    if (impl_->fonts.size() > kMaxOpenFonts) {
        impl_->CloseFonts();
    }
    const int basePixels =
        std::max(1, static_cast<int>(
                        std::lround(static_cast<float>(request.fontSize) * request.pixelsPerUnit)));
    TTF_Font* baseFont = impl_->Open(impl_->Resolve(request.font, false, false), basePixels, 0);
    if (baseFont == nullptr) {
        return false;
    }
    const Color baseColor{request.color.r, request.color.g, request.color.b, 1.0f};

    std::vector<Line> lines(1);
    std::vector<Piece> pieces;
    int x = 0;
    const auto newLine = [&] {
        lines.emplace_back();
        x = 0;
    };
    const RichTextRuns parsed = RichTextRuns::Parse(request.text, request.richText);
    for (const RichTextRuns::Run& run : parsed.Runs()) {
        const float units =
            run.size ? *run.size : static_cast<float>(request.fontSize) * run.sizeScale;
        const int pixels =
            std::max(1, static_cast<int>(std::lround(units * request.pixelsPerUnit)));
        const Face face = impl_->Resolve(request.font, run.bold, run.italic);
        TTF_Font* fill = impl_->Open(face, pixels, 0);
        if (fill == nullptr) {
            continue;
        }
        TTF_Font* outline =
            request.outline > 0 ? impl_->Open(face, pixels, request.outline) : nullptr;
        const Color color = run.color.value_or(baseColor);
        const int smear = BoldSmear(face, pixels);
        std::size_t i = 0;
        const std::string& text = run.text;
        while (i < text.size()) {
            if (text[i] == '\n') {
                lines.back().Include(fill);
                newLine();
                ++i;
                continue;
            }
            // A token is a word and the spaces after it (or the spaces that open a line).
            std::size_t wordEnd = i;
            while (wordEnd < text.size() && text[wordEnd] != ' ' && text[wordEnd] != '\n') {
                ++wordEnd;
            }
            std::size_t tokenEnd = wordEnd;
            while (tokenEnd < text.size() && text[tokenEnd] == ' ') {
                ++tokenEnd;
            }
            const std::string word = text.substr(i, wordEnd - i);
            const int wordWidth = TextWidth(fill, word) + (word.empty() ? 0 : smear);
            const int tokenWidth = TextWidth(fill, text.substr(i, tokenEnd - i)) + smear;
            const bool wraps = request.boxWidth > 0 && lines.back().measured && x > 0 &&
                               !word.empty() && x + wordWidth > request.boxWidth;
            if (wraps) {
                newLine();
            }
            Line& line = lines.back();
            line.Include(fill);
            if (!word.empty()) {
                pieces.push_back({fill, outline, word, x, wordWidth, lines.size() - 1, color,
                                  run.underline, smear});
                line.width = std::max(line.width, x + wordWidth);
            }
            x += tokenWidth;
            i = tokenEnd;
        }
    }
    if (pieces.empty()) {
        return false;
    }

    int blockWidth = 0;
    int baseline = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (!line.measured) {
            line.Include(baseFont);
        }
        baseline = i == 0 ? line.ascent : baseline + line.skip;
        line.baseline = baseline;
        blockWidth = std::max(blockWidth, line.width);
    }
    const int blockHeight = baseline + lines.back().descent;

    const int pad = request.outline + std::max(request.shadowOffset, 0) + 2;
    TextPicture picture(blockWidth + 2 * pad, blockHeight + 2 * pad);
    const SDL_Color white{255, 255, 255, 255};
    for (const Piece& piece : pieces) {
        const Line& line = lines[piece.line];
        const int left =
            pad + HorizontalOffset(request.alignment, blockWidth, line.width) + piece.x;
        const int top = pad + line.baseline - TTF_FontAscent(piece.fill);
        const Coverage glyphs(TTF_RenderUTF8_Blended(piece.fill, piece.text.c_str(), white));
        if (!glyphs.Valid()) {
            continue;
        }
        if (piece.outline != nullptr) {
            const Coverage stroke(TTF_RenderUTF8_Blended(piece.outline, piece.text.c_str(), white));
            for (int dx = 0; stroke.Valid() && dx <= piece.smear; ++dx) {
                picture.OutlineGlyphs(stroke, left + dx - (stroke.Width() - glyphs.Width()) / 2,
                                      top - (stroke.Height() - glyphs.Height()) / 2);
            }
        }
        for (int dx = 0; dx <= piece.smear; ++dx) {
            picture.FillGlyphs(glyphs, left + dx, top, piece.color);
        }
        if (piece.underline) {
            const int size = TTF_FontHeight(piece.fill);
            const int thickness = std::max(1, size / 16);
            const int y0 = pad + line.baseline + std::max(1, size / 12);
            for (int y = y0 - request.outline; y < y0 + thickness + request.outline; ++y) {
                for (int ux = left - request.outline; ux < left + piece.width + request.outline;
                     ++ux) {
                    picture.Outline(ux, y, 1.0f);
                    if (y >= y0 && y < y0 + thickness && ux >= left && ux < left + piece.width) {
                        picture.Fill(ux, y, piece.color, 1.0f);
                    }
                }
            }
        }
    }
    picture.Compose(request, request.outline > 0, bitmap.rgba);
    bitmap.width = picture.Width();
    bitmap.height = picture.Height();
    bitmap.left = HorizontalOffset(request.alignment, request.boxWidth, blockWidth) - pad;
    bitmap.bottom = VerticalOffset(request.alignment, request.boxHeight, blockHeight) - pad;
    return true;
}

}  // namespace engine
