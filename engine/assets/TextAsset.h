#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"

namespace engine {

// A text file read whole, by address under the assets folder ("texts/Licence.txt"), as any
// shared asset: {"asset": "texts/Licence.txt"} in files, Assets::Load<TextAsset>(address) in
// code. The text must be UTF-8; a leading byte-order mark is dropped.
class TextAsset {
  public:
    TextAsset(std::string name, std::string text)
        : name_(std::move(name)), text_(std::move(text)) {}

    // The file's name without its extension.
    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

  private:
    std::string name_;
    std::string text_;
};

// A file that is missing or not UTF-8 loads nothing, with one error line naming it (and, for
// broken UTF-8, the offset of the first bad byte).
template <>
struct AssetTraits<TextAsset> {
    static constexpr std::string_view kKind = "text";
    static std::shared_ptr<TextAsset> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
