/*
 * Sizes canvases to the screen, converts points between screen and world, and keeps the list of
 * enabled canvases. The topmost canvas of a hierarchy sets the scale, and nested ones defer to it.
 * A layout pass fits that root to the screen, then syncs the rectangles below it, and is cut short
 * when no transform or rectangle has changed since the last one. Enabling a canvas registers it
 * and lays it out at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Holds plain pointers in the order of enabling and owns none of them, so a canvas must leave the
// list before its memory goes.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::size_t& EnableCounter() {
    static std::size_t counter = 0;
    return counter;
}

// Syncs a parent before its children, and descends through objects without a rectangle to reach
// those below them.
void SyncTree(const Transform& transform) {
    for (Transform* child : transform.Children()) {
        if (const auto* rect = child->Owner().GetComponent<RectTransform>()) {
            rect->Sync();
        }
        SyncTree(*child);
    }
}
}  // namespace

// Covers a canvas destroyed while still listed; removing one that has already left does nothing.
Canvas::~Canvas() {
    Unregister();
}

Camera* Canvas::WorldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) {
        return root->ScaleFactor();
    }
    if (referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f) {
        const Vector2 screen = Screen::Size();
        // Blending logarithms weighs doubling and halving alike: with a 1920x1080 reference on a
        // 3840x1080 screen the logs are 1 and 0, and a match of 0.5 gives 2^0.5, about 1.41. A
        // match of 0 follows the width alone, 1 the height alone.
        const float widthLog = std::log2(screen.x / referenceResolution_.x);
        const float heightLog = std::log2(screen.y / referenceResolution_.y);
        const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
        return std::exp2(widthLog + (heightLog - widthLog) * match);
    }
    return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->Owner().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

// Walks all the way up rather than stopping at the first canvas, so the last one found is the
// topmost; with none above, the canvas is its own root.
Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* canvas = t->Owner().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return const_cast<Canvas*>(root);
}

Vector2 Canvas::CanvasSize() const {
    return Screen::Size() / ScaleFactor();
}

// The root's local origin is the screen's centre: at scale 2 on a 1920x1080 screen, the point
// (1160, 640) becomes (200, 100) / 2 = (100, 50).
Vector3 Canvas::ScreenToRootLocal(Vector2 screenPoint) const {
    const Vector2 local = (screenPoint - Screen::Size() * 0.5f) / RootCanvas()->ScaleFactor();
    return {local.x, local.y, 0.0f};
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return RootCanvas()->GetTransform().TransformPoint(ScreenToRootLocal(screenPoint));
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    const Canvas* root = RootCanvas();
    const Vector3 local = root->GetTransform().InverseTransformPoint(worldPoint);
    return Vector2{local.x, local.y} * root->ScaleFactor() + Screen::Size() * 0.5f;
}

RectTransform& Canvas::EnsureRect() {
    if (auto* rect = GetComponent<RectTransform>()) {
        return *rect;
    }
    return Owner().AddComponent<RectTransform>();
}

// Each value is compared before it is written, so a fit that changes nothing makes no writes and
// UpdateLayout can still skip the tree.
void Canvas::FitRootToScreen(RectTransform& rect) {
    const float scale = ScaleFactor();
    const Vector2 screen = Screen::Size();
    Transform& transform = GetTransform();
    if (transform.LocalScale() != Vector3{scale}) {
        transform.SetLocalScale(Vector3{scale});
    }
    if (transform.LocalRotation() != Quaternion{1.0f, 0.0f, 0.0f, 0.0f}) {
        transform.SetLocalRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    }
    if (rect.AnchorMin() != Vector2{0.0f}) {
        rect.SetAnchorMin(Vector2{0.0f});
    }
    if (rect.AnchorMax() != Vector2{0.0f}) {
        rect.SetAnchorMax(Vector2{0.0f});
    }
    if (rect.Pivot() != Vector2{0.5f}) {
        rect.SetPivot(Vector2{0.5f});
    }
    // The size is in canvas units, which the local scale multiplies back to the screen's: 1920
    // wide at scale 2 is stored as 960.
    if (rect.SizeDelta() != screen / scale) {
        rect.SetSizeDelta(screen / scale);
    }
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (rect.AnchoredPosition3D() != centre) {
        rect.SetAnchoredPosition3D(centre);
    }
}

void Canvas::UpdateLayout() {
    RectTransform& rect = EnsureRect();
    if (IsRootCanvas()) {
        FitRootToScreen(rect);
    }
    rect.Sync();
    // Sync is settled after one pass, parents first: until a transform or a rectangle is
    // written again, another pass would change nothing.
    if (LatestStamp() == synced_) {
        return;
    }
    SyncTree(GetTransform());
    // Taken after the pass, so that changes counted during it do not trigger another.
    synced_ = LatestStamp();
}

Canvas::SyncStamp Canvas::LatestStamp() {
    return {Transform::LatestChange(), RectTransform::EditCount()};
}

void Canvas::ForceUpdateCanvases() {
    // The loop walks the live registry, so nothing run by UpdateLayout may enable or disable a
    // canvas.
    for (Canvas* canvas : Registry()) {
        if (canvas->IsRootCanvas()) {
            canvas->UpdateLayout();
        }
    }
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Registry();
}

bool Canvas::DrawsAbove(const Canvas& a, const Canvas& b) {
    if (a.renderMode_ != b.renderMode_) {
        return a.renderMode_ == CanvasRenderMode::Overlay;
    }
    if (a.sortingOrder_ != b.sortingOrder_) {
        return a.sortingOrder_ > b.sortingOrder_;
    }
    // The last tie-break: the canvas enabled later is above, and since serials are distinct
    // between resets, two enabled canvases do not tie.
    return a.enableSerial_ > b.enableSerial_;
}

void Canvas::ResetRegistry() {
    Registry().clear();
    EnableCounter() = 0;
}

void Canvas::OnCreate() {
    EnsureRect();
}

void Canvas::OnEnable() {
    // Enabling again takes a new, higher serial, which brings the canvas above its equals in mode
    // and sorting order.
    enableSerial_ = ++EnableCounter();
    Registry().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    Unregister();
}

void Canvas::Unregister() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::Fields(FieldVisitor& visitor) {
    visitor("renderMode", renderMode_);
    visitor("worldCamera", worldCamera_);
    visitor("planeDistance", planeDistance_);
    visitor("sortingOrder", sortingOrder_);
    visitor("scaleFactor", scaleFactor_);
    visitor("referenceResolution", referenceResolution_);
    visitor("matchWidthOrHeight", matchWidthOrHeight_);
}

}  // namespace engine
