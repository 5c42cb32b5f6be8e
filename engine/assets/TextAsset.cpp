/*
 * Reads a file whole, drops a leading byte-order mark and checks the rest as UTF-8 before making
 * the asset; each failure returns null.
 */
#include "engine/assets/TextAsset.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/FileContents.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::shared_ptr<TextAsset> AssetTraits<TextAsset>::Load(const std::filesystem::path& file,
                                                        std::string& error) {
    std::optional<std::string> text = ReadFileContents(file, error);
    if (!text) {
        return nullptr;
    }
    // Bytes cut from the front, added back below so the offset fits the file: after a 3-byte mark,
    // 5 becomes 8.
    std::size_t mark = 0;
    if (text->starts_with(kByteOrderMark)) {
        mark = kByteOrderMark.size();
        text->erase(0, mark);
    }
    if (const auto bad = FirstInvalidUtf8Byte(*text)) {
        error =
            fmt::format("{}: not UTF-8 text (a bad byte at offset {})", file.string(), *bad + mark);
        return nullptr;
    }
    return std::make_shared<TextAsset>(file.stem().string(), std::move(*text));
}

}  // namespace engine
