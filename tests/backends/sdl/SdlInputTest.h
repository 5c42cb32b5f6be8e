#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/backends/sdl/SdlEventRouter.h"
#include "engine/input/VirtualStick.h"
#include "engine/ui/UiTest.h"

namespace sdltest {

// A fresh engine (with the UI) and an event router fed through SDL's own queue: tests push
// events with SDL_PushEvent and pump them as the window does before each frame. No display is
// needed: only SDL's event and game-controller parts start.
//
// The viewport is a 400 x 800 window drawn at twice the density (800 x 1600 pixels), so that a
// mix-up of window units and pixels shows. Presses in the left quarter of the screen count as
// starting on a button unless a test gives another probe.
class SdlInputTest : public uitest::UiTest {
  protected:
    static constexpr int kWindowWidth = 400;
    static constexpr int kWindowHeight = 800;
    static constexpr int kPixelWidth = 800;
    static constexpr int kPixelHeight = 1600;
    static constexpr float kButtonStripPixels = 200.0f;

    explicit SdlInputTest(engine::SdlInputMapper::HandlerProbe probe = LeftStripIsAButton) {
        sdlStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        router_.emplace(std::move(probe));
        router_->Input().SetViewport(kWindowWidth, kWindowHeight, kPixelWidth, kPixelHeight);
    }

    ~SdlInputTest() override {
        // Controllers close before their subsystem does.
        router_.reset();
        for (int index : virtualControllers_) {
            SDL_JoystickDetachVirtual(index);
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (sdlStarted_) {
            SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        }
        engine::VirtualStick::Reset();
    }

    static bool LeftStripIsAButton(engine::Vector2 point) { return point.x < kButtonStripPixels; }

    void Push(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) {
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }

    // What the window does before each frame; false once the run should end.
    bool Pump() { return router_->PumpQueue(); }

    bool PushAndPump(const std::vector<SDL_Event>& events) {
        Push(events);
        return Pump();
    }

    // Connects a game controller that SDL drives like a real one; gives its instance id, or -1.
    SDL_JoystickID ConnectController() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) {
            return -1;
        }
        virtualControllers_.push_back(index);
        return SDL_JoystickGetDeviceInstanceID(index);
    }

    bool sdlStarted_ = false;
    std::optional<engine::SdlEventRouter> router_;
    std::vector<int> virtualControllers_;
};

inline SDL_Event Key(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    return event;
}

inline SDL_Event Axis(SDL_JoystickID controller, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = controller;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

// Mouse positions are in window units, y down, as SDL reports them.
inline SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                             Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are shares of the window, y down.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0f;
    return event;
}

inline SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

}  // namespace sdltest
