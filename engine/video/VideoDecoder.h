#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// When a decoded frame is shown, in seconds from the start of the clip: from `start` until
// `end`, where the next frame starts (the last frame's end is the clip's end).
struct VideoFrameTime {
    double start = 0.0;
    double end = 0.0;
};

enum class VideoRead {
    Frame,  // a frame was decoded
    End,    // the clip has no more frames
    Failed  // the file could not be read or decoded; `error` says why
};

// One open video file, read frame by frame from its start. Main thread only.
class VideoStream {
  public:
    virtual ~VideoStream() = default;

    // Decodes the next frame and tells when it is shown.
    virtual VideoRead Next(VideoFrameTime& time, std::string& error) = 0;
    // The size in pixels of the frame the last Next decoded.
    virtual int FrameWidth() const = 0;
    virtual int FrameHeight() const = 0;
    // Converts that frame into RGBA rows, top row first, FrameWidth() x FrameHeight() x 4 bytes.
    virtual bool CopyRgba(std::span<std::uint8_t> rgba, std::string& error) = 0;
    // Back to the first frame: the next Next decodes it again.
    virtual bool Rewind(std::string& error) = 0;
};

// Opens video files for the players. The host chooses one for the run
// (RuntimeConfig::videoDecoder); a backend implements it with its media library.
class VideoDecoder {
  public:
    virtual ~VideoDecoder() = default;

    // Null with `error` set when the file cannot be opened as a video.
    virtual std::unique_ptr<VideoStream> Open(const std::filesystem::path& file,
                                              std::string& error) = 0;

    // The run's decoder; null when the host gave none, and then no clip can be played.
    static VideoDecoder* Installed();
    // Null takes it away; the engine's reset does so.
    static void Install(std::shared_ptr<VideoDecoder> decoder);
};

}  // namespace engine
