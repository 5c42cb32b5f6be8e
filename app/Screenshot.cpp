/*
 * Checks that a picture's byte count fits its size, makes an opaque copy and hands that to
 * stb_image_write, whose implementation is compiled here. The picture itself stays unchanged. Both
 * ways to fail leave a reason in the caller's string, which a success does not touch.
 */
#include "app/Screenshot.h"

#include <cstddef>

// The one place that compiles the PNG writer. It is C written for C compilers; its warnings
// are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_WARNINGS
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace app {
namespace {

constexpr int kChannels = 4;

}  // namespace

bool Screenshot::WritePng(const std::filesystem::path& file, std::string& error) const {
    const std::size_t expected =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    // The casts turn a negative size into a huge number, so the signs are tested as well as the
    // byte count. A 2x3 picture must hold exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        error = "the picture is empty or not " + std::to_string(width) + "x" +
                std::to_string(height) + " RGBA";
        return false;
    }
    std::vector<std::uint8_t> opaque = rgba;
    // Alpha is the fourth byte of a pixel: indices 3, 7, 11 and so on.
    for (std::size_t alpha = kChannels - 1; alpha < opaque.size(); alpha += kChannels) {
        opaque[alpha] = 0xff;
    }
    const std::string name = file.string();
    if (stbi_write_png(name.c_str(), width, height, kChannels, opaque.data(), width * kChannels) ==
        0) {
        error = "cannot write " + name;
        return false;
    }
    return true;
}

}  // namespace app
