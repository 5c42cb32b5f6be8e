#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/VirtualStick.h"
#include "engine/ui/PointerInput.h"

namespace engine {

// Turns SDL's input events into the engine's input state: one move vector, as a stick would
// give it (length at most 1), from the keys (WASD and the arrows), the left stick of the first
// connected game controller and an on-screen stick; and one pointer for the UI.
//
// A mouse press or the first touch that begins over a UI pointer handler belongs to the UI: it
// moves only the pointer. Any other press is a drag of the on-screen stick, whose centre is where
// the press began; the pointer follows it too, so the UI sees every press, move and release.
//
// Events only change the mapper; Publish() writes the result to InputState and VirtualStick,
// and hands the pointer's downs, moves and ups, in order, to the event system, once per frame
// before the frame runs. A press and its release that arrive within one frame are published to
// InputState as a press, then the release in the next frame, so that whoever reads the pointer
// once per frame still sees a quick tap.
class SdlInputMapper {
  public:
    // Whether a press at this screen point (engine pixels, y up) starts on a UI pointer handler.
    using HandlerProbe = std::function<bool(Vector2 screenPoint)>;

    // Stick travel below this share of its range counts as rest; the rest of the range is
    // rescaled so that the output still reaches every length from 0 to 1.
    static constexpr float kControllerDeadZone = 0.2f;
    // The on-screen stick's radius as a share of the screen's shorter side.
    static constexpr float kStickRadiusShare = 0.1f;

    // The probe of a real run: a handler of the current event system is under the point.
    static bool PressStartsOnUiHandler(Vector2 screenPoint);

    explicit SdlInputMapper(HandlerProbe startsOnHandler);
    ~SdlInputMapper();
    SdlInputMapper(const SdlInputMapper&) = delete;
    SdlInputMapper& operator=(const SdlInputMapper&) = delete;

    // The window's size in SDL's event coordinates, and its drawable size in pixels (they differ
    // on high-density displays). Pointer positions are scaled from the first to the second.
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Takes one event; false when it is not one of the input events the mapper reads.
    bool Handle(const SDL_Event& event);
    // Lets go of every key, e.g. when the window loses focus and would miss their release.
    void ReleaseKeys();

    void Publish();

    // The combined move vector as Publish would write it.
    Vector2 Move() const;
    // The on-screen stick as Publish would write it.
    VirtualStickState Stick() const;
    float StickRadius() const;

  private:
    enum class PressSource { None, Mouse, Touch };

    struct Controller {
        SDL_JoystickID id = -1;
        SDL_GameController* handle = nullptr;
        Sint16 x = 0;
        Sint16 y = 0;
    };

    struct Press {
        PressSource source = PressSource::None;
        SDL_FingerID finger = 0;
        bool drivesStick = false;
        Vector2 start{0.0f};
        Vector2 current{0.0f};
    };

    void HandleKey(SDL_Scancode scancode, bool down);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void AddController(int deviceIndex);
    void RemoveController(SDL_JoystickID id);
    void MoveControllerAxis(const SDL_ControllerAxisEvent& event);
    void BeginPress(PressSource source, SDL_FingerID finger, Vector2 point);
    void MovePress(PressSource source, SDL_FingerID finger, Vector2 point);
    void EndPress(PressSource source, SDL_FingerID finger, Vector2 point);
    bool PressIs(PressSource source, SDL_FingerID finger) const;
    void QueuePointer(PointerPhase phase, Vector2 point);

    Vector2 MousePoint(int x, int y) const;
    Vector2 TouchPoint(float x, float y) const;
    Vector2 KeyMove() const;
    Vector2 ControllerMove() const;
    Vector2 StickMove() const;

    HandlerProbe startsOnHandler_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;

    // Indexed by KeyDirection (see the .cpp); each direction has two keys.
    std::array<bool, 8> keysHeld_{};
    // In the order they were connected; the first one drives the move.
    std::vector<Controller> controllers_;

    Press press_;
    Vector2 pointer_{0.0f};
    bool pressedSincePublish_ = false;
    bool releasePending_ = false;
    // Since the last Publish, for the event system.
    std::vector<PointerInput> pointerInputs_;
};

}  // namespace engine
