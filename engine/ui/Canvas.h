#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode { Overlay, Camera };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::string_view kWhat = "render mode";
    static constexpr std::array<std::string_view, 2> kNames{"overlay", "camera"};
};

// The root of a UI tree. A root canvas (one with no canvas above it) covers the screen: its
// rectangle is the screen size divided by the scale factor, and its Transform is kept so that
// world space is screen pixels (origin bottom-left), in both render modes. An overlay canvas is
// drawn over everything; a camera canvas is drawn by its world camera at planeDistance in front
// of it, which is the renderer's mapping, not the tree's, so hit tests and layout are the same
// in both modes. A canvas below another canvas is only a marker; its parent drives it.
//
// Scale factor: with a reference resolution (both sides above 0) the canvas scales with the
// screen, blending the width and height ratios logarithmically by matchWidthOrHeight (0: width,
// 1: height); otherwise scaleFactor is used as given (0 or less counts as 1).
//
// Draw order, which is also hit-test order reversed: overlay canvases above camera canvases,
// then higher sortingOrder above lower, then the canvas enabled later above the earlier; within
// a canvas, depth-first hierarchy order (a parent under its children, later siblings on top).
class Canvas final : public Behaviour {
    ORV_COMPONENT(Canvas)

  public:
    ~Canvas() override;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // The configured factor (used when there is no reference resolution).
    float ConfiguredScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // The factor in effect for the current screen.
    float ScaleFactor() const;

    bool IsRootCanvas() const;
    // The root canvas of this one's tree (itself when it is a root).
    Canvas* RootCanvas() const;
    // The size of the root rectangle in canvas units.
    Vector2 CanvasSize() const;

    // Screen pixels to the root's local space, on its plane (z = 0).
    Vector3 ScreenToRootLocal(Vector2 screenPoint) const;
    // Screen pixels to world space and back, through this canvas's root.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector3 worldPoint) const;

    // Fits the root to the screen and brings every rectangle of the tree up to date, parents
    // first. Runs in each late update; call it after changing layout to read the Transforms
    // of the tree at once.
    void UpdateLayout();
    static void ForceUpdateCanvases();

    // The live canvases in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // True when `a` is drawn above `b` (root canvases only).
    static bool DrawsAbove(const Canvas& a, const Canvas& b);
    static void ResetRegistry();

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { UpdateLayout(); }

  private:
    RectTransform& EnsureRect();
    void FitRootToScreen(RectTransform& rect);
    void Unregister();

    CanvasRenderMode renderMode_ = CanvasRenderMode::Overlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{0.0f};
    float matchWidthOrHeight_ = 0.0f;
    std::size_t enableSerial_ = 0;  // later-enabled canvases draw above earlier ones

    // What the tree was last synced at: the newest transform and rectangle changes then.
    struct SyncStamp {
        std::uint64_t transforms = ~std::uint64_t{0};  // never synced
        std::uint64_t rects = 0;
        bool operator==(const SyncStamp&) const = default;
    };
    static SyncStamp LatestStamp();
    SyncStamp synced_;
};

}  // namespace engine
