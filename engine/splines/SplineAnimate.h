#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineContainer.h"

namespace engine {

enum class SplineLoopMode {
    Once = 0,  // one pass, then stop at the end and clear the playing flag
    Loop = 1,  // start over at the beginning after each pass; never stops on its own
};

enum class SplineAlignment {
    None = 0,     // the rotation is left alone
    Tangent = 1,  // forward (+Z) along the direction of travel, up near the container's up
};

template <>
struct EnumNames<SplineLoopMode> {
    static constexpr std::string_view kWhat = "loop mode";
    static constexpr std::array<std::string_view, 2> kNames{"once", "loop"};
};

template <>
struct EnumNames<SplineAlignment> {
    static constexpr std::string_view kWhat = "alignment";
    static constexpr std::array<std::string_view, 2> kNames{"none", "tangent"};
};

// Moves its object along the first spline of a container over a fixed duration of game time
// (Time::DeltaTime(), so a time scale of 0 freezes it and pausing the game pauses the ride).
// The position is set in world space from the container's world-space path each update. The
// pace is even along the curve (normalised arc length = elapsed / duration).
//
// UI space: rect transforms are placed through the ordinary Transform (local positions in
// canvas units), so a container and a rider under the same canvas ride in canvas space with
// no special case: the world placement of both comes through the same canvas root.
//
// A once pass ends at the first update whose summed game time reaches the duration (the same
// single-precision sum a game-time Delay uses): the object is put at the end point and
// IsPlaying() turns false in that update, once. Play() after that starts a new pass from the
// beginning; Play() while paused goes on from where the ride stopped.
//
// Without a spline (container unset, destroyed or empty) the ride still counts its time and
// ends; the object is not moved, and one error line per Play() names the object.
//
// File fields: "container" ({"ref": id} or null), "duration" (seconds, default 1),
// "loopMode" (0/"once", 1/"loop"), "alignment" (0/"none", 1/"tangent"),
// "playOnAwake" (default true: play when first created).
class SplineAnimate final : public Behaviour {
    ORV_COMPONENT(SplineAnimate)

  public:
    SplineAnimate() = default;

    SplineContainer* Container() const { return container_.Get(); }
    // Takes effect at the next placement; the elapsed time is kept.
    void SetContainer(Ref<SplineContainer> container) { container_ = container; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    SplineLoopMode LoopMode() const { return loopMode_; }
    void SetLoopMode(SplineLoopMode mode) { loopMode_ = mode; }
    SplineAlignment Alignment() const { return alignment_; }
    void SetAlignment(SplineAlignment alignment) { alignment_ = alignment; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts or resumes; a finished pass starts over. Places the object at once.
    void Play();
    // Stops where it is; Play() goes on from there.
    void Pause();
    // Back to the start (placed at once), playing when autoplay.
    void Restart(bool autoplay = true);
    bool IsPlaying() const { return playing_; }

    // Game time into the current pass.
    float ElapsedTime() const { return elapsed_; }
    // Progress of the current pass in [0, 1]; 1 once a once pass has ended.
    float NormalizedTime() const;
    // Jumps within the pass (clamped into [0, 1]) and places the object there.
    void SetNormalizedTime(float t);

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void Advance(float step);
    void Place();

    Ref<SplineContainer> container_;
    float duration_ = 1.0f;
    SplineLoopMode loopMode_ = SplineLoopMode::Once;
    SplineAlignment alignment_ = SplineAlignment::None;
    bool playOnAwake_ = true;

    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool passEnded_ = false;
    bool reportedMissing_ = false;
};

}  // namespace engine
