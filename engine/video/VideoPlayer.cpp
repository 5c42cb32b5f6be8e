/*
 * Decodes a clip into one texture shared with the target image and renderer. Play opens the stream
 * and shows the first frame at once; each update then moves the clock on, decodes until the
 * current frame covers it, and converts just that last one. Errors from Play and from updates both
 * end in Fail, which logs and sets EndPending, so the end is raised from OnUpdate and not from
 * inside Play.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SurfaceLook.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace engine {

// The texture is made once and never replaced, so targets show new frames without being set again.
VideoPlayer::VideoPlayer() : frame_(std::make_shared<Texture>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Fields(FieldVisitor& visitor) {
    Behaviour::Fields(visitor);
    visitor("clip", clip_);
    visitor("loop", loop_);
    visitor("playOnCreation", playOnCreation_);
    visitor("targetImage", targetImage_);
    visitor("targetRenderer", targetRenderer_);
    visitor("onClipEnd", onClipEnd_);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    // Stop leaves the stream open, so the old clip's stream has to be closed here.
    stream_.reset();
    clip_ = std::move(clip);
}

void VideoPlayer::SetTargetImage(Image* image) {
    targetImage_ = Ref<Image>(image);
    ShowOnTargets();
}

void VideoPlayer::SetTargetRenderer(MeshRenderer* renderer) {
    targetRenderer_ = Ref<MeshRenderer>(renderer);
    ShowOnTargets();
}

void VideoPlayer::ShowOnTargets() {
    if (Image* image = targetImage_.Get()) {
        image->SetTexture(frame_);
    }
    if (MeshRenderer* renderer = targetRenderer_.Get()) {
        ShowOnRenderer(*renderer);
    }
}

// On the renderer's own material, so other renderers of the shared one never show the clip.
void VideoPlayer::ShowOnRenderer(MeshRenderer& renderer) {
    renderer.OwnMaterial()->SetTexture(SurfaceLook::kTextureProperty, frame_);
}

void VideoPlayer::OnCreate() {
    ShowOnTargets();
    if (playOnCreation_) {
        Play();
    }
}

void VideoPlayer::Play() {
    stream_.reset();
    clock_ = 0.0;
    shown_ = {};
    std::string error;
    if (!Open(error)) {
        Fail(error);
        return;
    }
    state_ = State::Playing;
}

void VideoPlayer::Stop() {
    state_ = State::Stopped;
}

bool VideoPlayer::Open(std::string& error) {
    if (clip_ == nullptr) {
        error = "the player has no clip";
        return false;
    }
    VideoDecoder* decoder = VideoDecoder::Installed();
    if (decoder == nullptr) {
        error = "this run has no video decoder";
        return false;
    }
    stream_ = decoder->Open(clip_->File(), error);
    // The order matters: ShowFrame asks the stream for the size and pixels of a frame that
    // FirstFrame must have decoded.
    return stream_ != nullptr && FirstFrame(error) && ShowFrame(error);
}

bool VideoPlayer::FirstFrame(std::string& error) {
    switch (stream_->Next(shown_, error)) {
        case VideoRead::Frame:
            return true;
        case VideoRead::End:
            error = "it has no frames";
            return false;
        case VideoRead::Failed:
            break;
    }
    return false;
}

void VideoPlayer::OnUpdate() {
    if (state_ == State::Playing) {
        Advance(Time::UnscaledDeltaTime());
    }
    // Not an else: a clip that ends or fails in Advance has its end raised in this same update.
    // The state is set before the event, so a listener that calls Play is not stopped again
    // afterwards.
    if (state_ == State::EndPending) {
        state_ = State::Stopped;
        RaiseClipEnd();
    }
}

void VideoPlayer::Advance(double step) {
    clock_ += step;
    std::string error;
    bool newFrame = false;
    bool atEnd = false;
    if (!CatchUp(newFrame, atEnd, error)) {
        Fail(error);
        return;
    }
    const bool passEnded = atEnd;
    if (passEnded && loop_) {
        if (!StartOver(error) || !CatchUp(newFrame, atEnd, error)) {
            Fail(error);
            return;
        }
        // StartOver has decoded the first frame of the new pass, which must be shown even when
        // CatchUp had nothing more to decode.
        newFrame = true;
    }
    if (newFrame && !ShowFrame(error)) {
        Fail(error);
        return;
    }
    if (!passEnded) {
        return;
    }
    if (loop_) {
        RaiseClipEnd();
    } else {
        // Drops the overshoot: with a clip of 2.0 seconds and the clock at 2.03, PlaybackSeconds
        // reports 2.0.
        clock_ = shown_.end;
        state_ = State::EndPending;
    }
}

bool VideoPlayer::CatchUp(bool& newFrame, bool& atEnd, std::string& error) {
    // Frames whose time has passed within this step are decoded but never converted.
    while (clock_ >= shown_.end) {
        // Read into a local, so that shown_ keeps the last frame when the clip runs out; its end
        // is then the clip's length. With frames of 0.04 seconds and the clock at 0.10, the loop
        // stops at the frame from 0.08 to 0.12.
        VideoFrameTime next;
        switch (stream_->Next(next, error)) {
            case VideoRead::Frame:
                shown_ = next;
                newFrame = true;
                break;
            case VideoRead::End:
                atEnd = true;
                return true;
            case VideoRead::Failed:
                return false;
        }
    }
    return true;
}

bool VideoPlayer::StartOver(std::string& error) {
    // Taken before FirstFrame overwrites shown_. For a length of 2.0, a clock of 2.3 carries over
    // 0.3; a clock of 5.0 leaves 3.0, which fmod cuts to 1.0. A clip without length restarts at 0.
    const double length = shown_.end;
    clock_ -= length;
    // A step longer than the whole clip ends one pass, not several.
    if (!(length > 0.0) || clock_ >= length) {
        clock_ = length > 0.0 ? std::fmod(clock_, length) : 0.0;
    }
    return stream_->Rewind(error) && FirstFrame(error);
}

bool VideoPlayer::ShowFrame(std::string& error) {
    const std::span<std::uint8_t> pixels =
        frame_->BeginWrite(stream_->FrameWidth(), stream_->FrameHeight());
    return stream_->CopyRgba(pixels, error);
}

void VideoPlayer::Fail(const std::string& error) {
    const std::string clip = clip_ != nullptr ? fmt::format("\"{}\"", clip_->Label()) : "(none)";
    Log::Error(fmt::format("video clip {} cannot be played: {}", clip, error), Owner().Name());
    stream_.reset();
    state_ = State::EndPending;
}

void VideoPlayer::RaiseClipEnd() {
    const Ref<VideoPlayer> self(this);
    // A listener may take the player down with it, or add listeners: the copies keep the
    // lists being walked alive and unchanged.
    const EventList wired = onClipEnd_;
    wired.Invoke();
    const std::vector<EndListener> listeners = listeners_;
    for (const EndListener& listener : listeners) {
        if (self.Get() == nullptr) {
            return;
        }
        listener(*this);
    }
}

}  // namespace engine
