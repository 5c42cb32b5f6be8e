#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The decoder is only for reading back what the game wrote; static, so that each file that
// includes it has its own copy and none can clash.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace testsupport {

// A PNG read as RGBA rows, top row first; empty with the reason when it cannot be read.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;

    // The pixel at a screen point (pixels from the bottom-left, y up).
    const std::uint8_t* At(int x, int y) const {
        const auto row = static_cast<std::size_t>(height - 1 - y);
        return &rgba[(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }
};

inline PngPicture ReadPng(const std::filesystem::path& file) {
    PngPicture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (pixels == nullptr) {
        picture.error = stbi_failure_reason();
        return picture;
    }
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) *
                                             static_cast<std::size_t>(picture.height) * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace testsupport
