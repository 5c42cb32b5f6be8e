#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"

namespace engine {

// A video file to play ("video/splash.webm" under the assets folder). It only names the file:
// the player opens it when it starts, so that a missing or broken file is reported by the one
// who plays it and ends its playback instead of failing the scene that refers to it.
class VideoClip {
  public:
    // `label` is what messages call it: the address for an asset, the path for a file.
    VideoClip(std::filesystem::path file, std::string label);

    // A clip of a file outside the asset database, as tests and tools use.
    static std::shared_ptr<VideoClip> FromFile(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return file_; }
    const std::string& Label() const { return label_; }

  private:
    std::filesystem::path file_;
    std::string label_;
};

// A clip field is {"asset": "video/splash.webm"} or null. Loading never opens the file.
template <>
struct AssetTraits<VideoClip> {
    static constexpr std::string_view kKind = "video clip";
    static std::shared_ptr<VideoClip> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
