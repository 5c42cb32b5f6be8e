/*
 * Builds clips from paths alone; the two factories differ in the label.
 */
#include "engine/video/VideoClip.h"

#include <utility>

#include "engine/assets/AssetDatabase.h"

namespace engine {

VideoClip::VideoClip(std::filesystem::path file, std::string label)
    : file_(std::move(file)), label_(std::move(label)) {}

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::filesystem::path& file) {
    return std::make_shared<VideoClip>(file, file.string());
}

std::shared_ptr<VideoClip> AssetTraits<VideoClip>::Load(const std::filesystem::path& file,
                                                        std::string&) {
    // Compares path text only. With the root "assets", "assets/video/a.webm" is labelled
    // "video/a.webm"; an empty result or one starting with ".." means outside the root, and the
    // path is used as given.
    const std::filesystem::path relative = file.lexically_relative(AssetDatabase::Root());
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return std::make_shared<VideoClip>(file, (inside ? relative : file).generic_string());
}

}  // namespace engine
