#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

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

    // The face's font with an outline of that many pixels; null when it cannot be opened. It
    // stays valid until the next Trim().
    TTF_Font* Open(const TextFace& face, int outline = 0);
    // How many pixels to the right the glyphs are drawn again to make the face bold (0 when
    // its font has a bold design of its own).
    int BoldSmear(const TextFace& face);
    // Closes every font once more than kMaxOpenFonts are open.
    void Trim();

    std::size_t OpenFontCount() const { return fonts_.size(); }

  private:
    // A font file, the styles SDL_ttf draws onto it, and whether bold must be made by hand.
    struct File {
        std::string path;
        int style = TTF_STYLE_NORMAL;
        bool boldByHand = false;
    };

    static const File& DefaultFile(bool bold, bool italic);
    const File& Resolve(const TextFace& face);
    File FindFile(std::string_view address, bool bold, bool italic);
    TTF_Font* OpenFile(const File& file, int pixels, int outline);
    void CloseAll();

    bool ttfStarted_ = false;
    std::string error_;
    std::map<std::string, TTF_Font*, std::less<>> fonts_;
    // Where each address was found, with its weight and slant, under the assets folder of the
    // time: looking costs file-system calls, and every word is measured.
    std::map<std::string, File, std::less<>> files_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
