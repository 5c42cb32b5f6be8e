/*
 * Maps the screen's safe area onto a UI rectangle's anchors. The first frame looks up the
 * rectangle, records the screen and fits once; each late update then compares the screen with the
 * record and refits only on a difference.
 */
#include "framework/qel/SafeTypes/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvFramework::Qel::SafeTypes {

bool SafeArea::IsScreenChanged() const {
    const engine::Vector2 size = engine::Screen::Size();
    return engine::Screen::Orientation() != _lastOrientation || size.x != _lastScreenWidth ||
           size.y != _lastScreenHeight;
}

void SafeArea::ApplySafeArea() {
    engine::RectTransform* rect = _rectTransform.Get();
    const engine::Vector2 screen = engine::Screen::Size();
    // The size test also guards the divisions below.
    if (rect == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const engine::Rect area = engine::Screen::SafeArea();
    // Anchors are fractions of the screen: on 1000 x 2000 pixels, an area at (0, 100) sized 1000 x
    // 1800 gives a minimum of (0, 0.05) and a maximum of (1, 0.95).
    rect->SetAnchorMin({area.x / screen.x, area.y / screen.y});
    rect->SetAnchorMax(
        {area.x / screen.x + area.width / screen.x, area.y / screen.y + area.height / screen.y});
}

void SafeArea::OnFirstFrame() {
    _rectTransform = GetComponent<engine::RectTransform>();
    if (_rectTransform.Get() == nullptr) {
        engine::Log::Error("SafeArea needs a RectTransform on its object", Owner().Name());
    }
    // Recorded even if the fit then does nothing, so a screen that starts with no pixels counts as
    // changed once it gets a size.
    RecordScreen();
    ApplySafeArea();
}

void SafeArea::OnLateUpdate() {
    if (!IsScreenChanged()) {
        return;
    }
    ApplySafeArea();
    // Without this the change would be seen again, and the canvas laid out again, in every later
    // frame.
    RecordScreen();
    // The canvas may have laid itself out earlier in this late update: what hangs off this
    // rectangle is placed again before the frame is drawn.
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        if (engine::Canvas* canvas = rect->RootCanvas()) {
            canvas->UpdateLayout();
        }
    }
}

void SafeArea::RecordScreen() {
    _lastOrientation = engine::Screen::Orientation();
    _lastScreenWidth = engine::Screen::Size().x;
    _lastScreenHeight = engine::Screen::Size().y;
}

}  // namespace OrvFramework::Qel::SafeTypes
