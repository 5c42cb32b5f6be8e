/*
 * Turns a click on a text label into a link id. OnPointerClick finds the label, hit-tests the
 * pointer position with the camera from CanvasCameraOf, and passes the id either to subscribers or
 * to the URL service.
 */
#include "framework/fw/TextHyperLink.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinkHit.h"
#include "platform/UrlService.h"

namespace OrvFramework::Fw {
namespace {

// The camera the label is drawn through: its root canvas's world camera in camera mode, none
// over the screen.
const engine::Camera* CanvasCameraOf(const engine::Text& label) {
    const engine::RectTransform* rect = label.GetRectTransform();
    const engine::Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    // A label without a rect or root canvas is treated like one on an overlay canvas: no camera.
    if (canvas == nullptr || canvas->RenderMode() == engine::CanvasRenderMode::Overlay) {
        return nullptr;
    }
    return canvas->WorldCamera();
}

}  // namespace

void TextHyperLink::OpenURLInWebGL(const std::string& /*url*/) {}

engine::Vector2 TextHyperLink::CurrentPointerPosition() {
    return engine::InputState::PointerPosition();
}

void TextHyperLink::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const auto* label = GetComponent<engine::Text>();
    if (label == nullptr) {
        engine::Log::Error("TextHyperLink needs a rich-text label on its own object",
                           Owner().Name());
        return;
    }
    const engine::TextLinkHit hit =
        engine::FindLinkAt(*label, CurrentPointerPosition(), CanvasCameraOf(*label));
    // A negative index means that no link was hit.
    if (hit.index < 0) {
        return;
    }
    // Subscribers replace the default: with even one present, no address is opened here, so ids
    // need not be URLs.
    if (onClick_.HasObservers()) {
        onClick_.OnNext(hit.id);
        return;
    }
    Platform::UrlService::OpenURL(hit.id, Owner().Name());
}

}  // namespace OrvFramework::Fw
