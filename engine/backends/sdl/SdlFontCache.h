#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/TextMeasurer.h"

namespace engine {

// The SDL_ttf fonts of the faces labels use, opened once per face, size and outline. A label's
// font address is looked for under the assets folder, as given, then by file name among the
// system's DejaVu fonts; a missing one is said once and the default face (DejaVu Sans Bold)
// stands in. Fonts stay open until Trim() finds too many, or the cache goes. Main thread only.
class SdlFontCache {
  public:
    static constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr std::size_t kMaxOpenFonts = 64;

    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // False when SDL_ttf did not start or the default face cannot be opened; Error() says why.
    bool Available() const { return ttfStarted_ && error_.empty(); }
    const std::string& Error() const { return error_; }

    // A font file, the styles SDL_ttf draws onto it, and whether bold must be made by hand.
    struct File {
        std::string path;
        int style = TTF_STYLE_NORMAL;
        bool boldByHand = false;
    };

    // The file that draws the face; it stays valid as long as the cache.
    const File& Resolve(const TextFace& face);
    // The file's font at that many pixels with an outline of that many; null when it cannot be
    // opened. It stays valid until the next Trim().
    TTF_Font* Open(const File& file, int pixels, int outline = 0);
    // How many pixels to the right the glyphs are drawn again to make the face bold (0 when
    // its font has a bold design of its own).
    static int BoldSmear(const File& file, int pixels);
    // Closes every font once more than kMaxOpenFonts are open.
    void Trim();

  private:
    // An open font's key, and the same without owning its path (so that a look-up makes no
    // string): fonts are looked up for every word measured.
    struct FontKey {
        std::string path;
        int style;
        int pixels;
        int outline;
    };
    struct FontKeyView {
        std::string_view path;
        int style;
        int pixels;
        int outline;
    };
    // Where a font address was found, under the assets folder of the time, with its weight and
    // slant; and the same without owning its strings.
    struct FileKey {
        std::string root;
        std::string font;
        bool bold;
        bool italic;
    };
    struct FileKeyView {
        std::string_view root;
        std::string_view font;
        bool bold;
        bool italic;
    };
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return Fields(a) < Fields(b);
        }
        template <typename Key>
        static auto Fields(const Key& key) {
            if constexpr (requires { key.root; }) {
                return std::tuple(std::string_view(key.root), std::string_view(key.font), key.bold,
                                  key.italic);
            } else {
                return std::tuple(std::string_view(key.path), key.style, key.pixels, key.outline);
            }
        }
    };

    static const File& DefaultFile(bool bold, bool italic);
    File FindFile(std::string_view address, bool bold, bool italic);
    void CloseAll();

    bool ttfStarted_ = false;
    std::string error_;
    std::map<FontKey, TTF_Font*, KeyLess> fonts_;
    // Looking costs file-system calls, and every word is measured.
    std::map<FileKey, File, KeyLess> files_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
