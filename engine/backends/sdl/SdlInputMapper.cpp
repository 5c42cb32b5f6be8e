/*
 * Gathers keys, controllers, mouse and touch into one move vector and one pointer. Handle updates
 * the held keys, the stick positions and a single current press; nothing leaves the mapper until
 * Publish. The current press is shared by the pointer and the on-screen stick, and a flag set when
 * it begins decides whether it drives the stick. Two further flags stretch a tap that starts and
 * ends between two publishes, so that it is seen as down once.
 */
#include "engine/backends/sdl/SdlInputMapper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {
namespace {

// Keys by physical position, so that WASD sits under the same fingers on every layout. Each
// direction has a pair: the letter, then the arrow.
constexpr std::array<SDL_Scancode, 8> kMoveKeys = {
    SDL_SCANCODE_W, SDL_SCANCODE_UP,   SDL_SCANCODE_S, SDL_SCANCODE_DOWN,
    SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT,
};
// Index of the direction's first key in kMoveKeys; its second key is the next one.
constexpr std::size_t kForwardKeys = 0;
constexpr std::size_t kBackKeys = 2;
constexpr std::size_t kLeftKeys = 4;
constexpr std::size_t kRightKeys = 6;

Vector2 ClampLength(Vector2 v, float maxLength) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Scales instead of clamping each axis, which keeps the direction: (1, 1) with a limit of 1
    // becomes about (0.71, 0.71). A zero vector never reaches the division.
    return length > maxLength ? v * (maxLength / length) : v;
}

float AxisValue(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the lower bound.
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

// Radial, so that a diagonal push is not cut short by a per-axis dead zone.
Vector2 ApplyDeadZone(Vector2 raw, float deadZone) {
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    if (length <= deadZone) {
        return Vector2{0.0f};
    }
    // With a dead zone of 0.2 a length of 0.6 becomes 0.4 / 0.8 = 0.5, so output starts from 0 at
    // the edge instead of jumping. Corners longer than 1 are cut to 1. The early return above also
    // keeps a zero length out of the division below.
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return raw * (scaled / length);
}

}  // namespace

bool SdlInputMapper::PressStartsOnUiHandler(Vector2 screenPoint) {
    const EventSystem* events = EventSystem::Current();
    // With no current event system no press belongs to the UI, so each one drives the stick.
    return events != nullptr && events->HandlerAt(screenPoint) != nullptr;
}

SdlInputMapper::SdlInputMapper(HandlerProbe startsOnHandler)
    : startsOnHandler_(std::move(startsOnHandler)) {}

SdlInputMapper::~SdlInputMapper() {
    for (const Controller& controller : controllers_) {
        if (controller.handle != nullptr) {
            SDL_GameControllerClose(controller.handle);
        }
    }
}

void SdlInputMapper::SetViewport(int windowWidth, int windowHeight, int pixelWidth,
                                 int pixelHeight) {
    // At least 1, because MousePoint divides by the window size and StickMove by a radius taken
    // from the pixel size.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

// True means the event type is one the mapper reads, even when the event itself is dropped, such
// as a right click or a mouse event made from a touch.
bool SdlInputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL gives a device index here; for removal and axis motion the
            // same field holds the instance id, which is what controllers_ is searched by.
            AddController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            MoveControllerAxis(event.caxis);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            return true;
        case SDL_MOUSEMOTION:
            // SDL also reports a touch as a mouse; the finger events already carry it.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                MovePress(PressSource::Mouse, 0, MousePoint(event.motion.x, event.motion.y));
            }
            return true;
        case SDL_FINGERDOWN:
            BeginPress(PressSource::Touch, event.tfinger.fingerId,
                       TouchPoint(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            MovePress(PressSource::Touch, event.tfinger.fingerId,
                      TouchPoint(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            EndPress(PressSource::Touch, event.tfinger.fingerId,
                     TouchPoint(event.tfinger.x, event.tfinger.y));
            return true;
        default:
            return false;
    }
}

void SdlInputMapper::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vector2 point = MousePoint(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        BeginPress(PressSource::Mouse, 0, point);
    } else {
        EndPress(PressSource::Mouse, 0, point);
    }
}

void SdlInputMapper::HandleKey(SDL_Scancode scancode, bool down) {
    const auto key = std::find(kMoveKeys.begin(), kMoveKeys.end(), scancode);
    if (key != kMoveKeys.end()) {
        // Setting a state rather than counting presses makes key repeats harmless.
        keysHeld_[static_cast<std::size_t>(key - kMoveKeys.begin())] = down;
    }
}

void SdlInputMapper::ReleaseKeys() {
    keysHeld_.fill(false);
}

void SdlInputMapper::AddController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (handle == nullptr) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                   [id](const Controller& c) { return c.id == id; });
    if (known) {
        // Opening again took another reference; give it back.
        SDL_GameControllerClose(handle);
        return;
    }
    // The axes are read at once, since a stick already pushed when it connects may send no motion
    // event until it moves.
    controllers_.push_back({id, handle,
                            SDL_GameControllerGetAxis(handle, SDL_CONTROLLER_AXIS_LEFTX),
                            SDL_GameControllerGetAxis(handle, SDL_CONTROLLER_AXIS_LEFTY)});
}

void SdlInputMapper::RemoveController(SDL_JoystickID id) {
    const auto gone = std::find_if(controllers_.begin(), controllers_.end(),
                                   [id](const Controller& c) { return c.id == id; });
    if (gone == controllers_.end()) {
        return;
    }
    SDL_GameControllerClose(gone->handle);
    // Erasing keeps the order, so when the first controller goes the next oldest takes over the
    // move.
    controllers_.erase(gone);
}

void SdlInputMapper::MoveControllerAxis(const SDL_ControllerAxisEvent& event) {
    // Positions are kept for every controller, not just the one in use, so that a successor starts
    // with its real stick position.
    for (Controller& controller : controllers_) {
        if (controller.id != event.which) {
            continue;
        }
        if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            controller.x = event.value;
        } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            controller.y = event.value;
        }
        return;
    }
}

void SdlInputMapper::BeginPress(PressSource source, SDL_FingerID finger, Vector2 point) {
    // One pointer at a time: a second finger, or the mouse during a touch, is not a new press.
    if (press_.source != PressSource::None) {
        return;
    }
    // The probe is asked once, where the press begins; dragging on or off a handler later does not
    // change who owns the press. Without a probe the press drives the stick.
    press_ = Press{source, finger, !(startsOnHandler_ && startsOnHandler_(point)), point, point};
    pointer_ = point;
    pressedSincePublish_ = true;
    // A new press takes over from a tap waiting to be released: the pointer is down anyway while
    // this press lasts.
    releasePending_ = false;
    QueuePointer(PointerPhase::Down, point);
}

void SdlInputMapper::MovePress(PressSource source, SDL_FingerID finger, Vector2 point) {
    if (PressIs(source, finger)) {
        press_.current = point;
        pointer_ = point;
        QueuePointer(PointerPhase::Move, point);
    } else if (press_.source == PressSource::None && source == PressSource::Mouse) {
        // A hovering mouse still moves the pointer.
        pointer_ = point;
    }
}

void SdlInputMapper::EndPress(PressSource source, SDL_FingerID finger, Vector2 point) {
    if (!PressIs(source, finger)) {
        return;
    }
    // Queued before press_ is cleared, because QueuePointer takes the pointer's id from it.
    QueuePointer(PointerPhase::Up, point);
    press_ = Press{};
    pointer_ = point;
    // Pending only if the press also began since the last Publish. A press already published as
    // down is published as up straight away.
    releasePending_ = pressedSincePublish_;
}

bool SdlInputMapper::PressIs(PressSource source, SDL_FingerID finger) const {
    // The finger matters only for touch; the mouse has a single press.
    return press_.source == source && (source != PressSource::Touch || press_.finger == finger);
}

void SdlInputMapper::QueuePointer(PointerPhase phase, Vector2 point) {
    // Finger ids are moved up by one, so finger 0 is sent as 1.
    const std::int64_t id =
        press_.source == PressSource::Touch ? press_.finger + 1 : PointerInput::kMouse;
    pointerInputs_.push_back({phase, id, point});
}

Vector2 SdlInputMapper::MousePoint(int x, int y) const {
    // SDL's y grows downwards and the engine's upwards, so y is flipped after scaling. With an
    // 800x600 window drawn at 1600x1200, (200, 150) becomes (400, 1200 - 300) = (400, 900).
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {static_cast<float>(x) * sx,
            static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

Vector2 SdlInputMapper::TouchPoint(float x, float y) const {
    // SDL gives touches as shares of the window from 0 to 1, so the window size is not needed: y =
    // 0.25 at 1200 pixels gives 900.
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

Vector2 SdlInputMapper::KeyMove() const {
    auto held = [this](std::size_t direction) {
        return keysHeld_[direction] || keysHeld_[direction + 1];
    };
    // Either key of a pair counts once, so W with the up arrow is no faster, and opposite
    // directions cancel to 0.
    const Vector2 keys{
        static_cast<float>(held(kRightKeys)) - static_cast<float>(held(kLeftKeys)),
        static_cast<float>(held(kForwardKeys)) - static_cast<float>(held(kBackKeys))};
    return ClampLength(keys, 1.0f);
}

Vector2 SdlInputMapper::ControllerMove() const {
    if (controllers_.empty()) {
        return Vector2{0.0f};
    }
    const Controller& first = controllers_.front();
    // The stick's y grows downwards; forward is up.
    return ApplyDeadZone({AxisValue(first.x), -AxisValue(first.y)}, kControllerDeadZone);
}

Vector2 SdlInputMapper::StickMove() const {
    const VirtualStickState stick = Stick();
    // Stick() keeps the knob within the radius, so the length is at most 1: with a radius of 120 a
    // drag of 60 to the right gives (0.5, 0).
    return stick.active ? (stick.knob - stick.centre) / stick.radius : Vector2{0.0f};
}

float SdlInputMapper::StickRadius() const {
    return kStickRadiusShare * static_cast<float>(std::min(pixelWidth_, pixelHeight_));
}

VirtualStickState SdlInputMapper::Stick() const {
    if (press_.source == PressSource::None || !press_.drivesStick) {
        return VirtualStickState{};
    }
    const float radius = StickRadius();
    return {true, press_.start, press_.start + ClampLength(press_.current - press_.start, radius),
            radius};
}

Vector2 SdlInputMapper::Move() const {
    // The sources add up before the limit, so W with a stick fully forward gives 1, not 2, and
    // opposite pushes cancel.
    return ClampLength(KeyMove() + ControllerMove() + StickMove(), 1.0f);
}

void SdlInputMapper::Publish() {
    // For a tap within one frame press_ is already empty here and releasePending_ keeps this true.
    // Clearing the flags below makes the next Publish report the pointer up.
    const bool down = press_.source != PressSource::None || releasePending_;
    InputState::SetMove(Move());
    InputState::SetPointer(pointer_, down);
    VirtualStick::SetState(Stick());
    for (const PointerInput& input : pointerInputs_) {
        PointerInputModule::QueueHostPointer(input);
    }
    // Emptied once handed over, or the next frame would send the same downs and ups again.
    pointerInputs_.clear();
    pressedSincePublish_ = false;
    releasePending_ = false;
}

}  // namespace engine
