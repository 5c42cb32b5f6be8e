#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/VideoDecoder.h"

namespace engine {

// Decodes video files with FFmpeg's libraries (libavformat, libavcodec, libswscale): the best
// video stream of the file, on the calling thread, converted to RGBA. Frame times come from
// the frames' own timestamps, measured from the first frame; each frame lasts one period of
// the stream's frame rate. FFmpeg's own log is silenced: what goes wrong is told through
// `error`.
class FfmpegVideoDecoder final : public VideoDecoder {
  public:
    // Larger frames are refused rather than allocated: a corrupt header must not ask for
    // gigabytes.
    static constexpr int kMaxFrameSide = 8192;

    FfmpegVideoDecoder();

    std::unique_ptr<VideoStream> Open(const std::filesystem::path& file,
                                      std::string& error) override;
};

}  // namespace engine
