/*
 * Holds the state of one open video: the FFmpeg objects, each owned by a unique_ptr with a
 * matching deleter, and the tick bookkeeping that gives frames their times. Next replaces the
 * current frame, which the size getters and CopyRgba then read.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/video/VideoDecoder.h"

namespace engine {

// One open file of FfmpegVideoDecoder.
class FfmpegVideoStream final : public VideoStream {
  public:
    // Null with `error` set when the file has no video stream that can be decoded.
    static std::unique_ptr<FfmpegVideoStream> Open(const std::filesystem::path& file,
                                                   std::string& error);

    // `time` is written only when the result is a frame, and `error` only on failure.
    VideoRead Next(VideoFrameTime& time, std::string& error) override;
    int FrameWidth() const override { return frame_->width; }
    int FrameHeight() const override { return frame_->height; }
    bool CopyRgba(std::span<std::uint8_t> rgba, std::string& error) override;
    bool Rewind(std::string& error) override;

  private:
    struct FormatCloser {
        // FFmpeg's free functions take a pointer to the pointer and null it; here that is the
        // deleter's own copy.
        void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
    };
    struct CodecFreer {
        void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    };
    struct FrameFreer {
        void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    };
    struct PacketFreer {
        void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    };
    struct ScalerFreer {
        void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    };

    FfmpegVideoStream() = default;
    bool OpenCodec(std::string& error);
    // Hands the decoder the file's next packet of the stream, or the end of the file.
    bool Feed(std::string& error);
    void TimeFrame(VideoFrameTime& time);
    double Seconds(std::int64_t ticks) const;

    std::string name_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
    std::unique_ptr<AVPacket, PacketFreer> packet_;
    std::unique_ptr<SwsContext, ScalerFreer> scaler_;
    // Padded rows for the conversion, kept between frames to save allocations.
    std::vector<std::uint8_t> scratch_;
    int streamIndex_ = -1;
    AVRational timeBase_{1, 1000};
    // Length of one frame in units of timeBase_, at least 1.
    std::int64_t frameTicks_ = 1;
    // Timestamp of the first frame, from which times are measured; unset until TimeFrame has seen
    // one.
    std::int64_t origin_ = AV_NOPTS_VALUE;
    // Where the last timed frame ends, in ticks; it stands in for a missing timestamp.
    std::int64_t expectedTicks_ = 0;
    // Set once the decoder has been told of the end of the file; Rewind clears it.
    bool draining_ = false;
};

}  // namespace engine
