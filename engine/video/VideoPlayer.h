#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class Image;
class MeshRenderer;

// Plays a video clip into a texture, shown on a UI image and/or a mesh (a quad) in window runs.
// Headless runs decode just the same, so the clip ends at the same frame with or without a
// window.
//
// Playback runs on real time (the unscaled step), so a clip keeps its own rate whatever the
// time scale. The clock starts with the update after Play; each update shows the frame whose
// time has come, decoding (and converting) only as far as that frame.
//
// The end of the clip is raised each time playback reaches it: at every pass of a looping clip
// (which then starts over, keeping the time left over), once for one that does not loop (which
// then stops on its last frame). A clip that cannot be played (no clip, no decoder, a file that
// cannot be opened or decoded) writes one error line naming it and counts as ended: the end is
// raised once, at the next update, and playback stops. Listeners: the wired ones of
// onClipEnd in listed order, then those code added, in the order added.
//
//   { "type": "VideoPlayer", "clip": { "asset": "video/splash.webm" }, "loop": false,
//     "playOnCreation": true, "targetImage": { "ref": 12 }, "targetRenderer": null,
//     "onClipEnd": [] }
class VideoPlayer final : public Behaviour {
    ORV_COMPONENT(VideoPlayer)

  public:
    using EndListener = std::function<void(VideoPlayer&)>;

    VideoPlayer();
    ~VideoPlayer() override;

    void Fields(FieldVisitor& visitor) override;

    // Changing the clip stops playback.
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::shared_ptr<VideoClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Starts the clip when the component is created (its object first active), as loaded.
    void SetPlayOnCreation(bool play) { playOnCreation_ = play; }
    bool PlayOnCreation() const { return playOnCreation_; }

    // Where the frames are shown; null shows them nowhere (they are decoded all the same).
    void SetTargetImage(Image* image);
    // The renderer is given a material of its own, a copy of its first one (or a plain white
    // one) that shows the frames: the shared material is left as it is.
    void SetTargetRenderer(MeshRenderer* renderer);

    // Starts the clip from its beginning, also when it already plays; the first frame is
    // decoded at once.
    void Play();
    // Stops where it is; the last frame stays shown, and no end is raised (not even the one
    // still due for a clip that could not be played).
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    // Seconds into the current pass.
    double PlaybackSeconds() const { return clock_; }
    // The frames decoded and shown; never null, empty (version 0) until the first frame.
    const std::shared_ptr<Texture>& Frame() const { return frame_; }

    EventList& OnClipEnd() { return onClipEnd_; }
    void AddClipEndListener(EndListener listener) { listeners_.push_back(std::move(listener)); }

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    enum class State { Stopped, Playing, EndPending };

    bool Open(std::string& error);
    // Decodes the clip's first frame; a clip without one fails.
    bool FirstFrame(std::string& error);
    void Advance(double step);
    // Decodes up to the frame due at the clock; `atEnd` when the clip ran out of frames first.
    bool CatchUp(bool& newFrame, bool& atEnd, std::string& error);
    // Back to the first frame, with the time past the end carried into the new pass.
    bool StartOver(std::string& error);
    bool ShowFrame(std::string& error);
    void Fail(const std::string& error);
    void RaiseClipEnd();
    void ShowOnTargets();
    void ShowOnRenderer(MeshRenderer& renderer);

    std::shared_ptr<VideoClip> clip_;
    bool loop_ = false;
    bool playOnCreation_ = true;
    Ref<Image> targetImage_;
    Ref<MeshRenderer> targetRenderer_;
    EventList onClipEnd_;
    std::vector<EndListener> listeners_;

    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<Texture> frame_;
    VideoFrameTime shown_;
    double clock_ = 0.0;
    State state_ = State::Stopped;
};

}  // namespace engine
