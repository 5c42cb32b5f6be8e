/*
 * Reads a video file packet by packet, decodes one stream of it and converts frames to RGBA on
 * request. Open builds the demuxer, the decoder and the reusable frame and packet. Next then pulls
 * a frame, calling Feed whenever the decoder asks for input, and TimeFrame turns its timestamp
 * into seconds. CopyRgba works on the frame that Next left in frame_, so it has to follow a
 * successful Next. Rewind takes the demuxer and the decoder back together, keeping the time
 * origin.
 */
#include "engine/backends/ffmpeg/FfmpegVideoStream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <fmt/format.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mathematics.h>
}

#include "engine/backends/ffmpeg/FfmpegVideoDecoder.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// What a file gives no rate for is taken to run at a common rate.
constexpr AVRational kFallbackFrameRate{30, 1};
// Wider than any vector the converter writes with.
constexpr std::size_t kRowAlignment = 64;

std::string Describe(int code) {
    // av_strerror writes a generic text for a code it does not know, so its result need not be
    // checked.
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// Applied to the size in the stream's parameters and again to each decoded frame, because the size
// can change in mid-stream.
bool SupportedFrameSize(int width, int height) {
    return width > 0 && height > 0 && width <= FfmpegVideoDecoder::kMaxFrameSide &&
           height <= FfmpegVideoDecoder::kMaxFrameSide;
}

AVRational FrameRateOf(const AVStream& stream) {
    for (const AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate}) {
        // A zero numerator or denominator means that the rate is unknown. Skipping it also keeps
        // zero out of the inversion in OpenCodec.
        if (rate.num > 0 && rate.den > 0) {
            return rate;
        }
    }
    return kFallbackFrameRate;
}

}  // namespace

std::unique_ptr<FfmpegVideoStream> FfmpegVideoStream::Open(const std::filesystem::path& file,
                                                           std::string& error) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<FfmpegVideoStream> stream(new FfmpegVideoStream());
    stream->name_ = file.string();
    AVFormatContext* format = nullptr;
    if (const int code = avformat_open_input(&format, stream->name_.c_str(), nullptr, nullptr);
        code < 0) {
        error = fmt::format("cannot open {}: {}", stream->name_, Describe(code));
        return nullptr;
    }
    // Ownership is taken only after success: avformat_open_input frees the context itself when it
    // fails. From here on, an early return closes the file through the deleter.
    stream->format_.reset(format);
    if (const int code = avformat_find_stream_info(format, nullptr); code < 0) {
        error = fmt::format("{}: cannot read its streams: {}", stream->name_, Describe(code));
        return nullptr;
    }
    if (!stream->OpenCodec(error)) {
        return nullptr;
    }
    stream->frame_.reset(av_frame_alloc());
    stream->packet_.reset(av_packet_alloc());
    if (stream->frame_ == nullptr || stream->packet_ == nullptr) {
        error = "out of memory for decoding " + stream->name_;
        return nullptr;
    }
    return stream;
}

bool FfmpegVideoStream::OpenCodec(std::string& error) {
    const AVCodec* decoder = nullptr;
    // The two -1 arguments ask for no particular stream and no related one. The call also picks
    // the decoder.
    streamIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex_ < 0 || decoder == nullptr) {
        error = fmt::format("{}: no video stream that can be decoded", name_);
        return false;
    }
    const AVStream& stream = *format_->streams[streamIndex_];
    const AVCodecParameters& parameters = *stream.codecpar;
    if (!SupportedFrameSize(parameters.width, parameters.height)) {
        error = fmt::format("{}: unsupported frame size {}x{}", name_, parameters.width,
                            parameters.height);
        return false;
    }
    codec_.reset(avcodec_alloc_context3(decoder));
    if (codec_ == nullptr || avcodec_parameters_to_context(codec_.get(), &parameters) < 0) {
        error = fmt::format("{}: cannot set up the {} decoder", name_, decoder->name);
        return false;
    }
    // One thread: a splash-sized clip decodes well within a frame, and the game's own threads
    // are not crowded by the decoder's.
    codec_->thread_count = 1;
    if (const int code = avcodec_open2(codec_.get(), decoder, nullptr); code < 0) {
        error =
            fmt::format("{}: cannot open the {} decoder: {}", name_, decoder->name, Describe(code));
        return false;
    }
    // An unusable time base is replaced by milliseconds, since Seconds divides by its denominator.
    timeBase_ = stream.time_base.num > 0 && stream.time_base.den > 0 ? stream.time_base
                                                                     : AVRational{1, 1000};
    // One frame period in stream ticks: at 30 frames per second and a time base of 1/1000, 33.3
    // rounds to 33. The minimum of 1 keeps a frame from having no duration when the time base is
    // coarser than the frame rate.
    frameTicks_ =
        std::max<std::int64_t>(av_rescale_q(1, av_inv_q(FrameRateOf(stream)), timeBase_), 1);
    return true;
}

VideoRead FfmpegVideoStream::Next(VideoFrameTime& time, std::string& error) {
    // One packet may yield no frame or several, so the decoder is asked first and fed only when it
    // reports EAGAIN. Feeding repeats until it gives a frame, its end or an error.
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            if (!SupportedFrameSize(frame_->width, frame_->height)) {
                error = fmt::format("{}: a frame of unsupported size {}x{}", name_, frame_->width,
                                    frame_->height);
                return VideoRead::Failed;
            }
            TimeFrame(time);
            return VideoRead::Frame;
        }
        if (received == AVERROR_EOF) {
            return VideoRead::End;
        }
        if (received != AVERROR(EAGAIN)) {
            error = fmt::format("{}: cannot decode a frame: {}", name_, Describe(received));
            return VideoRead::Failed;
        }
        if (!Feed(error)) {
            return VideoRead::Failed;
        }
    }
}

bool FfmpegVideoStream::Feed(std::string& error) {
    // Once the end has been sent, a further request for input cannot be met; failing here keeps
    // Next from looping forever.
    if (draining_) {
        error = fmt::format("{}: the decoder wants more after the end of the file", name_);
        return false;
    }
    for (;;) {
        const int read = av_read_frame(format_.get(), packet_.get());
        if (read == AVERROR_EOF) {
            draining_ = true;
            // A null packet starts draining: frames the decoder still holds back come out through
            // Next before it reports the end.
            avcodec_send_packet(codec_.get(), nullptr);
            return true;
        }
        if (read < 0) {
            error = fmt::format("{}: cannot read: {}", name_, Describe(read));
            return false;
        }
        if (packet_->stream_index != streamIndex_) {
            // The packet is reused for the next read, so its reference to the data is dropped
            // first.
            av_packet_unref(packet_.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec_.get(), packet_.get());
        // The decoder keeps its own reference to what it needs, so the packet is released whether
        // or not the send succeeded.
        av_packet_unref(packet_.get());
        if (sent < 0) {
            error = fmt::format("{}: cannot decode: {}", name_, Describe(sent));
            return false;
        }
        return true;
    }
}

void FfmpegVideoStream::TimeFrame(VideoFrameTime& time) {
    std::int64_t ticks = frame_->best_effort_timestamp;
    if (ticks == AV_NOPTS_VALUE) {
        // A frame without a timestamp is taken to start where the previous one ended.
        ticks = expectedTicks_;
    }
    // Set by the first frame only and kept across Rewind, so a replay reports the same times as
    // the first pass.
    if (origin_ == AV_NOPTS_VALUE) {
        origin_ = ticks;
    }
    // With an origin of 500, a frame at 533 and 33 ticks per frame at 1/1000, the frame runs from
    // 0.033 s to 0.066 s.
    expectedTicks_ = ticks + frameTicks_;
    time.start = Seconds(ticks - origin_);
    time.end = Seconds(expectedTicks_ - origin_);
}

// In whole ticks first, so that a clip of 2000 ticks of a millisecond ends at 2 s exactly.
double FfmpegVideoStream::Seconds(std::int64_t ticks) const {
    return static_cast<double>(ticks) * timeBase_.num / timeBase_.den;
}

bool FfmpegVideoStream::CopyRgba(std::span<std::uint8_t> rgba, std::string& error) {
    const int width = frame_->width;
    const int height = frame_->height;
    const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                               Texture::kBytesPerPixel;
    // The buffer must match the current frame exactly. Before the first Next the frame has no
    // size, and this check catches that as well.
    if (width <= 0 || height <= 0 || rgba.size() != needed) {
        error = fmt::format("{}: no decoded frame of {} bytes to copy", name_, rgba.size());
        return false;
    }
    // The old context is released to the call, which either returns it for reuse or frees it and
    // makes a new one. Keeping ownership here would free it twice.
    SwsContext* scaler = sws_getCachedContext(
        scaler_.release(), width, height, static_cast<AVPixelFormat>(frame_->format), width, height,
        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    scaler_.reset(scaler);
    if (scaler == nullptr) {
        error = fmt::format("{}: cannot convert its pixel format to RGBA", name_);
        return false;
    }
    // The converter writes whole vector widths, past the end of a row that is not a multiple of
    // them: it works in rows of its own, padded, which are then copied out.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Texture::kBytesPerPixel;
    // Rounds up to a multiple of 64: a row of 400 bytes gets a stride of 448. The extra 64 bytes
    // in the buffer give the last row room to overrun as well.
    const std::size_t stride = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    scratch_.resize(stride * static_cast<std::size_t>(height) + kRowAlignment);
    std::uint8_t* const planes[4] = {scratch_.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(stride), 0, 0, 0};
    const int rows = sws_scale(scaler, frame_->data, frame_->linesize, 0, height, planes, strides);
    if (rows != height) {
        error = fmt::format("{}: converting a frame to RGBA failed", name_);
        return false;
    }
    for (int row = 0; row < height; ++row) {
        // Drops the padding, as the caller's rows are tightly packed.
        std::memcpy(rgba.data() + row * rowBytes, scratch_.data() + row * stride, rowBytes);
    }
    return true;
}

bool FfmpegVideoStream::Rewind(std::string& error) {
    const AVStream& stream = *format_->streams[streamIndex_];
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    // The backward flag lands on a keyframe at or before the start, from which decoding can begin.
    if (const int code = av_seek_frame(format_.get(), streamIndex_, start, AVSEEK_FLAG_BACKWARD);
        code < 0) {
        error = fmt::format("{}: cannot go back to the start: {}", name_, Describe(code));
        return false;
    }
    // Discards frames from before the seek and ends draining; without it, a decoder that had
    // reached its end would go on reporting the end.
    avcodec_flush_buffers(codec_.get());
    draining_ = false;
    // If the first frame after the seek has no timestamp, it starts at the origin again, that is
    // at 0 s.
    expectedTicks_ = origin_ != AV_NOPTS_VALUE ? origin_ : 0;
    return true;
}

}  // namespace engine
