/*
 * Keeps the run's one decoder in a function-local static; the plain pointer Installed returns does
 * not keep that decoder alive.
 */
#include "engine/video/VideoDecoder.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<VideoDecoder>& InstalledDecoder() {
    static std::shared_ptr<VideoDecoder> decoder;
    return decoder;
}

}  // namespace

VideoDecoder* VideoDecoder::Installed() {
    return InstalledDecoder().get();
}

void VideoDecoder::Install(std::shared_ptr<VideoDecoder> decoder) {
    InstalledDecoder() = std::move(decoder);
}

}  // namespace engine
