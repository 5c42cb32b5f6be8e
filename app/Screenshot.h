#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// One frame's picture: tightly packed RGBA rows, top row first (what Renderer::ReadPixels
// gives).
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Writes it as a PNG, fully opaque whatever the framebuffer's alpha held (a window shows
    // no transparency). False with the reason in `error` when it cannot.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace app
