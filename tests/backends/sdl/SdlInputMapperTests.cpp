/*
 * Turns key, controller, mouse and touch events into the movement vector, the pointer and the
 * on-screen stick, and checks each against worked positions. Events go through the fixture's
 * router, and results are read mostly from InputState and VirtualStick, the shared state that the
 * engine reads too. Mouse events use window units and fingers use fractions of the window, both
 * with y down, while the engine uses pixels with y up, so most expected values include a scale by
 * two and a flip. The last group adds a real canvas and button, where a frame must follow the pump
 * before the UI reacts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/SdlInputTest.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualStick.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "support/VectorNear.h"

namespace {

using engine::InputState;
using engine::Vector2;
using engine::VirtualStick;
using sdltest::Axis;
using sdltest::Finger;
using sdltest::Key;
using sdltest::MouseButton;
using sdltest::MouseMove;
using testsupport::VectorNear;

constexpr float kTolerance = 1e-4f;
// One over the square root of two: each component of a diagonal cut to length 1.
constexpr float kDiagonal = 0.70710678f;
// Past the dead zone, 60% travel is half the output.
constexpr Sint16 kSixtyPercent = 19660;
constexpr Sint16 kInsideDeadZone = 4915;  // 15%

struct MoveCase {
    const char* name;
    std::vector<SDL_Event> events;
    Vector2 move;
};

class MoveVectorFromEvents : public sdltest::SdlInputTest {
  protected:
    // A fresh router for each case, handed the connected controllers as SDL does at start-up.
    void StartCase() {
        // Drops events still waiting in SDL's queue, which would otherwise be pumped as part of
        // this case.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        router_.emplace(&LeftStripIsAButton);
        // The replaced router knows no window size, and drags and touches cannot be scaled without
        // one.
        router_->Input().SetViewport(kWindowWidth, kWindowHeight, kPixelWidth, kPixelHeight);
        for (int index : virtualControllers_) {
            SDL_Event added{};
            added.type = SDL_CONTROLLERDEVICEADDED;
            // For an added controller SDL expects the device index here, not the instance id that
            // axis and removal events carry.
            added.cdevice.which = index;
            Push({added});
        }
        // InputState is shared by the whole program, so the last case's movement would still be
        // there without this.
        InputState::Reset();
    }
};

// The stick's radius is a tenth of the shorter side: 80 pixels, 40 window units. Presses begin
// at (300, 400) in the window, outside the button strip.
TEST_F(MoveVectorFromEvents, KeysControllerAndDragsGiveOneStickVector) {
    // Both are connected once, before the table is built, because the rows store their ids. The
    // order matters: the first one is expected to drive.
    const SDL_JoystickID pad = ConnectController();
    const SDL_JoystickID secondPad = ConnectController();
    ASSERT_GE(pad, 0) << SDL_GetError();
    ASSERT_GE(secondPad, 0) << SDL_GetError();

    // Drags are measured against the 40 unit radius: the mouse going from 300 to 320 gives 20 / 40
    // = 0.5, and a finger going from 0.75 to 0.8 of a 400 wide window covers the same 20 units.
    // Sources are added before the length is cut, so S with the stick 60% up gives -1 + 0.5 =
    // -0.5, and W with a full drag right gives (1, 1), cut to the diagonal. SDL's stick and window
    // y both grow downward, hence the flipped signs.
    const std::vector<MoveCase> cases = {
        {"nothing held", {}, {0, 0}},
        {"W is forward", {Key(SDL_SCANCODE_W, true)}, {0, 1}},
        {"the up arrow is forward", {Key(SDL_SCANCODE_UP, true)}, {0, 1}},
        {"A and the right arrow cancel",
         {Key(SDL_SCANCODE_A, true), Key(SDL_SCANCODE_RIGHT, true)},
         {0, 0}},
        {"a diagonal is normalised",
         {Key(SDL_SCANCODE_D, true), Key(SDL_SCANCODE_S, true)},
         {kDiagonal, -kDiagonal}},
        {"releasing one of two keys of a direction keeps it",
         {Key(SDL_SCANCODE_W, true), Key(SDL_SCANCODE_UP, true), Key(SDL_SCANCODE_W, false)},
         {0, 1}},
        {"a released key stops",
         {Key(SDL_SCANCODE_LEFT, true), Key(SDL_SCANCODE_LEFT, false)},
         {0, 0}},
        {"other keys do nothing",
         {Key(SDL_SCANCODE_SPACE, true), Key(SDL_SCANCODE_Q, true)},
         {0, 0}},
        {"stick fully right", {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767)}, {1, 0}},
        {"stick fully up is forward", {Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768)}, {0, 1}},
        {"stick inside the dead zone rests",
         {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, kInsideDeadZone)},
         {0, 0}},
        {"stick travel past the dead zone is rescaled",
         {Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, kSixtyPercent)},
         {0, -0.5f}},
        {"stick in a corner is cut to length 1",
         {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767), Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767)},
         {kDiagonal, -kDiagonal}},
        {"the right stick does nothing", {Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767)}, {0, 0}},
        {"only the first controller drives",
         {Axis(secondPad, SDL_CONTROLLER_AXIS_LEFTX, 32767)},
         {0, 0}},
        {"when the first goes the next one drives",
         {Axis(secondPad, SDL_CONTROLLER_AXIS_LEFTX, -32768),
          [pad] {
              SDL_Event removed{};
              removed.type = SDL_CONTROLLERDEVICEREMOVED;
              // Removal names the controller by instance id, unlike the added event, which uses
              // the device index.
              removed.cdevice.which = pad;
              return removed;
          }()},
         {-1, 0}},
        {"mouse drag right by half the radius",
         {MouseButton(true, 300, 400), MouseMove(320, 400)},
         {0.5f, 0}},
        {"mouse drag up (window y down) is forward",
         {MouseButton(true, 300, 400), MouseMove(300, 380)},
         {0, 0.5f}},
        {"a drag past the ring is cut to length 1",
         {MouseButton(true, 300, 400), MouseMove(300, 600)},
         {0, -1}},
        {"a released drag stops",
         {MouseButton(true, 300, 400), MouseMove(320, 400), MouseButton(false, 320, 400)},
         {0, 0}},
        {"a drag with the right button is not a stick",
         {MouseButton(true, 300, 400, SDL_BUTTON_RIGHT), MouseMove(320, 400)},
         {0, 0}},
        {"a press on a button is a click, not a stick",
         {MouseButton(true, 20, 400), MouseMove(60, 400)},
         {0, 0}},
        {"a drag that began beside a button and crosses it still drives",
         {MouseButton(true, 300, 400), MouseMove(260, 400), MouseMove(60, 400)},
         {-1, 0}},
        {"touch drag right by half the radius",
         {Finger(SDL_FINGERDOWN, 7, 0.75f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.8f, 0.5f)},
         {0.5f, 0}},
        {"a second finger does not take the stick",
         {Finger(SDL_FINGERDOWN, 7, 0.75f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
          Finger(SDL_FINGERMOTION, 8, 0.9f, 0.2f), Finger(SDL_FINGERUP, 7, 0.75f, 0.5f)},
         {0, 0}},
        {"the mouse SDL makes of a touch is not a second stick",
         {MouseButton(true, 300, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          MouseMove(320, 400, SDL_TOUCH_MOUSEID)},
         {0, 0}},
        {"keys and a drag add up, cut to length 1",
         {Key(SDL_SCANCODE_W, true), MouseButton(true, 300, 400), MouseMove(340, 400)},
         {kDiagonal, kDiagonal}},
        {"keys and the stick add up",
         {Key(SDL_SCANCODE_S, true), Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -kSixtyPercent)},
         {0, -0.5f}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        PushAndPump(c.events);
        EXPECT_THAT(InputState::Move(), VectorNear(c.move, kTolerance)) << "published move";
        // The mapper's own result is checked beside the published one, so a failure shows whether
        // the mapping or the publishing went wrong.
        EXPECT_THAT(router_->Input().Move(), VectorNear(c.move, kTolerance)) << "mapper move";
    }
}

// Moves the virtual device itself instead of pushing a finished axis event, so it covers the way
// from SDL's joystick state to the movement vector.
TEST_F(MoveVectorFromEvents, VirtualControllerDrivenBySdlMovesToo) {
    const SDL_JoystickID pad = ConnectController();
    ASSERT_GE(pad, 0) << SDL_GetError();
    StartCase();
    // StartCase only queues the added events; the router has to take them in before the stick
    // moves.
    Pump();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // The virtual axis value turns into an event when SDL updates its joysticks, so this must come
    // before the pump.
    SDL_JoystickUpdate();
    Pump();
    EXPECT_THAT(InputState::Move(), VectorNear({1, 0}, kTolerance)) << "after the device moved";
}

class PointerFromEvents : public sdltest::SdlInputTest {};

struct PointerCase {
    const char* name;
    std::vector<SDL_Event> events;
    Vector2 position;  // engine pixels, y up
    bool down;
};

// The window is 400 x 800 units drawn as 800 x 1600 pixels.
TEST_F(PointerFromEvents, PressesReachThePointerInScreenPixelsFromTheBottomLeft) {
    // These steps form one sequence on one router, and each starts from what the previous one
    // left. Window (100, 200) becomes x = 100 * 2 = 200 and y = 1600 - 200 * 2 = 1200; the finger
    // at (0.25, 0.75) becomes 200 and 1600 - 1200 = 400. Ignored events must keep the previous
    // position, which is why (100, 1500) and (200, 400) appear twice.
    const std::vector<PointerCase> steps = {
        {"mouse press", {MouseButton(true, 100, 200)}, {200, 1200}, true},
        {"dragged", {MouseMove(150, 100)}, {300, 1400}, true},
        {"released", {MouseButton(false, 110, 210)}, {220, 1180}, false},
        {"hovering moves it", {MouseMove(50, 50)}, {100, 1500}, false},
        {"the touch SDL also reports as a mouse is ignored",
         {MouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {100, 1500},
         false},
        {"touch", {Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f)}, {200, 400}, true},
        {"the mouse while a finger is down does not press",
         {MouseButton(true, 0, 0)},
         {200, 400},
         true},
        {"lifted", {Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}, {400, 800}, false},
        {"a press on a button moves the pointer too",
         {MouseButton(true, 20, 400)},
         {40, 800},
         true},
    };
    for (const PointerCase& step : steps) {
        SCOPED_TRACE(step.name);
        PushAndPump(step.events);
        EXPECT_THAT(InputState::PointerPosition(), VectorNear(step.position, kTolerance))
            << "pointer";
        EXPECT_EQ(InputState::PointerDown(), step.down);
    }
}

// Press and release arrive in one pump, yet the pointer must still read as down afterwards. The
// release shows up at the next pump, even though that one brings no events.
TEST_F(PointerFromEvents, TapWithinOneFrameIsSeenPressedThenReleased) {
    PushAndPump({MouseButton(true, 100, 200), MouseButton(false, 100, 200)});
    EXPECT_TRUE(InputState::PointerDown()) << "the UI reads the pointer once per frame";
    Pump();
    EXPECT_FALSE(InputState::PointerDown());

    PushAndPump({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(InputState::PointerDown());
    Pump();
    EXPECT_FALSE(InputState::PointerDown());
}

TEST_F(PointerFromEvents, StickIsShownWhileADragIsActive) {
    // The drag covers 100 window units, or 200 pixels, well past the 80 pixel ring, so the knob
    // stops at 600 + 80 = 680.
    PushAndPump({MouseButton(true, 300, 400), MouseMove(400, 400)});
    const engine::VirtualStickState dragging = VirtualStick::State();
    EXPECT_TRUE(dragging.active);
    EXPECT_FLOAT_EQ(dragging.radius, 80.0f);
    EXPECT_THAT(dragging.centre, VectorNear({600, 800}, kTolerance))
        << "centre where the press began";
    EXPECT_THAT(dragging.knob, VectorNear({680, 800}, kTolerance))
        << "knob pulled back onto the ring";

    PushAndPump({MouseButton(false, 400, 400)});
    EXPECT_FALSE(VirtualStick::State().active);

    // x = 20 lies in the left strip that the fixture's probe treats as a button, so the press
    // never becomes a drag.
    PushAndPump({MouseButton(true, 20, 400), MouseMove(60, 400)});
    EXPECT_FALSE(VirtualStick::State().active) << "a press on a button shows no stick";
}

// The real probe against a real button: a 200 x 200 pixel button at the screen's centre.
class PressOnAUiButton : public sdltest::SdlInputTest {
  protected:
    PressOnAUiButton() : SdlInputTest(&engine::SdlInputMapper::PressStartsOnUiHandler) {
        engine::Screen::SetSize(kPixelWidth, kPixelHeight);
        engine::EventSystem::EnsureCurrent();
        // The button spans 300 to 500 by 700 to 900 pixels, which is 150 to 250 by 350 to 450 in
        // the window units that mouse events use.
        engine::Button& button = MakeButton(canvas_.Owner(), "Replay", {400, 800}, {200, 200});
        button.OnClickAsObservable().Subscribe([this](const engine::Unit&) { ++clicks_; });
        Frame();
    }

    // The order matters: the UI reads the pointer during the frame, so events pumped after it
    // would go unnoticed until the next one.
    void PumpThenFrame(const std::vector<SDL_Event>& events) {
        PushAndPump(events);
        Frame();
    }

    engine::Canvas& canvas_ = MakeCanvas();
    int clicks_ = 0;
};

TEST_F(PressOnAUiButton, ClicksTheButtonAndDrivesNoStick) {
    PumpThenFrame({MouseButton(true, 200, 400)});
    // 230 units is 460 pixels, still on the button, so the release below counts as a click. The
    // same 30 units would push a stick to 30 / 40 = 0.75, which the zero movement rules out.
    PumpThenFrame({MouseMove(230, 400)});
    EXPECT_THAT(InputState::Move(), VectorNear({0, 0}, kTolerance)) << "while held on the button";
    PumpThenFrame({MouseButton(false, 230, 400)});
    EXPECT_EQ(clicks_, 1);
}

// Adds up the drag moves it gets.
class DragArea final : public engine::PointerHandler {
    ORV_COMPONENT(DragArea)

  public:
    // The area must claim drags to get them; the test then expects the drag to move it and leave
    // the stick at rest.
    bool TakesDrags() const override { return true; }

    int moves = 0;
    Vector2 travelled{0.0f};
    bool ended = false;

  protected:
    void OnDragMove(const engine::PointerEvent& event) override {
        ++moves;
        // Summing the steps shows that none is lost or delivered twice, which the last position
        // alone would not.
        travelled += event.delta;
    }
    void OnDragEnd(const engine::PointerEvent&) override { ended = true; }
};

TEST_F(PressOnAUiButton, TouchDragOnAHandlerThatTakesDragsMovesItAndNotTheStick) {
    // 200..600 by 1150..1250 pixels: a finger at y = 0.25 of the window is at 1200.
    DragArea& area = MakeRect(canvas_.Owner(), "Slider", {0, 0}, {400, 1200}, {400, 100})
                         .Owner()
                         .AddComponent<DragArea>();
    PumpThenFrame({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f)});
    PumpThenFrame({Finger(SDL_FINGERMOTION, 4, 0.6f, 0.25f)});
    EXPECT_THAT(InputState::Move(), VectorNear({0, 0}, kTolerance)) << "while dragging the area";
    // The last move and the lift share one pump, and both must reach the area in this frame. The
    // finger goes from 400 to 480 to 560 pixels, two moves of 80 that add up to 160.
    PumpThenFrame({Finger(SDL_FINGERMOTION, 4, 0.7f, 0.25f), Finger(SDL_FINGERUP, 4, 0.7f, 0.25f)});
    EXPECT_EQ(area.moves, 2);
    EXPECT_THAT(area.travelled, VectorNear({160, 0}, kTolerance)) << "travelled";
    EXPECT_TRUE(area.ended);
}

TEST_F(PressOnAUiButton, QuickTapClicksIt) {
    PumpThenFrame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    // An empty pump is needed because the release of a tap is held back by one; without this
    // second frame the button would still be pressed and no click counted.
    PumpThenFrame({});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PressOnAUiButton, DragThatEndsOnTheButtonDoesNotClick) {
    // (50, 700) is pixel (100, 200), clear of the button, so this press starts a stick drag. The
    // move to the button's centre goes far beyond the 40 unit radius, hence a length of 1.
    PumpThenFrame({MouseButton(true, 50, 700)});
    PumpThenFrame({MouseMove(200, 400)});
    EXPECT_NEAR(glm::length(InputState::Move()), 1.0f, kTolerance)
        << "a drag from off the button drives the stick";
    // The release lies on the button, but a click also needs the press to have begun there.
    PumpThenFrame({MouseButton(false, 200, 400)});
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
