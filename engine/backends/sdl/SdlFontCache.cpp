/*
 * Turns a label's face into a font file and that file into an open SDL_ttf font, remembering both
 * answers. Resolve maps address, weight and slant to a File through FindFile, or to the default
 * faces when no address is given; Open then keys fonts by path, style, size and outline. The two
 * maps live differently: resolved files stay for the cache's lifetime, while Trim may close the
 * fonts, so a font pointer must not be kept across it.
 */
#include "engine/backends/sdl/SdlFontCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDejaVuSans = "DejaVuSans.ttf";

std::string SystemFont(std::string_view file) {
    return (fs::path(SdlFontCache::kSystemFontFolder) / file).string();
}

// The real DejaVu Sans faces, so that bold and italic are drawn by their own designs.
std::string_view DejaVuSansFile(bool bold, bool italic) {
    if (bold) {
        return italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf";
    }
    return italic ? "DejaVuSans-Oblique.ttf" : kDejaVuSans;
}

// Tries the assets folder, then the address as it stands, then its bare file name among the system
// fonts; the first regular file wins. The error_code overload makes an unreadable path count as
// absent instead of throwing.
std::optional<std::string> ExistingFile(std::string_view address) {
    std::vector<fs::path> candidates;
    if (!AssetDatabase::Root().empty()) {
        candidates.push_back(AssetDatabase::Root() / address);
    }
    candidates.emplace_back(address);
    candidates.push_back(fs::path(SdlFontCache::kSystemFontFolder) / fs::path(address).filename());
    std::error_code ignored;
    for (const fs::path& candidate : candidates) {
        if (candidate.has_filename() && fs::is_regular_file(candidate, ignored)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

}  // namespace

// The default face is bold already (labels read better on a busy 3D view), so <b> draws its
// glyphs heavier still by hand, to stay visible.
const SdlFontCache::File& SdlFontCache::DefaultFile(bool bold, bool italic) {
    // Built once and shared by every cache. Bit 0 of the index is italic and bit 1 is bold by
    // hand, so bold italic is 2 + 1 = 3, the oblique bold file with a smear.
    static const std::array<File, 4> files = [] {
        std::array<File, 4> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = {SystemFont(DejaVuSansFile(true, (i & 1) != 0)), TTF_STYLE_NORMAL,
                       (i & 2) != 0};
        }
        return made;
    }();
    return files[(bold ? 2 : 0) + (italic ? 1 : 0)];
}

SdlFontCache::SdlFontCache() {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return;
    }
    ttfStarted_ = true;
    // Opening one size now finds a missing default font at start-up, not at the first label. The
    // font stays in the cache.
    if (Open(DefaultFile(false, false), 16) == nullptr) {
        error_ = "the default font cannot be opened: " + DefaultFile(false, false).path + ": " +
                 TTF_GetError();
    }
}

SdlFontCache::~SdlFontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    CloseAll();
    if (ttfStarted_) {
        TTF_Quit();
    }
}

int SdlFontCache::BoldSmear(const File& file, int pixels) {
    if (!file.boldByHand) {
        return 0;
    }
    // Grows with size but is at least one pixel: 16 pixels give 0.89, rounded to 1, and 40 give
    // 2.22, rounded to 2.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / 18.0f)));
}

void SdlFontCache::Trim() {
    if (fonts_.size() > kMaxOpenFonts) {
        CloseAll();
    }
}

const SdlFontCache::File& SdlFontCache::Resolve(const TextFace& face) {
    if (face.font.empty()) {
        return DefaultFile(face.bold, face.italic);
    }
    // The assets root is part of the key, so changing it makes the same address be looked up
    // afresh. References into the map survive later insertions, which lets callers hold the File.
    const FileKeyView key{AssetDatabase::Root().native(), face.font, face.bold, face.italic};
    if (const auto found = files_.find(key); found != files_.end()) {
        return found->second;
    }
    return files_
        .emplace(FileKey{std::string(key.root), std::string(key.font), key.bold, key.italic},
                 FindFile(face.font, face.bold, face.italic))
        .first->second;
}

SdlFontCache::File SdlFontCache::FindFile(std::string_view address, bool bold, bool italic) {
    const auto file = ExistingFile(address);
    if (!file) {
        if (reportedMissing_.insert(std::string(address)).second) {
            Log::Plain("font " + std::string(address) + " not found; the default font is used");
        }
        return DefaultFile(bold, italic);
    }
    // This family has separate files for its weights and slants, so a sibling from the same folder
    // is chosen and SDL_ttf adds no style. Any other font gets its bold and italic drawn on by
    // SDL_ttf.
    if (fs::path(*file).filename() == kDejaVuSans) {
        const fs::path folder = fs::path(*file).parent_path();
        return {(folder / DejaVuSansFile(bold, italic)).string(), TTF_STYLE_NORMAL};
    }
    return {*file, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0)};
}

TTF_Font* SdlFontCache::Open(const File& file, int pixels, int outline) {
    const FontKeyView key{file.path, file.style, pixels, outline};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // A failure is not remembered, so the next call tries again. Nothing is trimmed here, so
    // opening a second font leaves the first one valid.
    TTF_Font* font = TTF_OpenFont(file.path.c_str(), pixels);
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontStyle(font, file.style);
    TTF_SetFontOutline(font, outline);
    fonts_.emplace(FontKey{file.path, file.style, pixels, outline}, font);
    return font;
}

void SdlFontCache::CloseAll() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
}

}  // namespace engine
