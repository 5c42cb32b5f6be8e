#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

class Camera;
class Canvas;
struct Ray;

// The rectangle of a UI object, kept beside its Transform. Positions and sizes are in canvas
// units (pixels divided by the canvas's scale factor).
//
// The rectangle hangs off the parent's rectangle by its anchors: anchorMin and anchorMax are
// fractions of the parent's rectangle (equal anchors pin a point, different ones stretch).
// pivot is the fraction of this rectangle that sits at the transform's position.
// anchoredPosition is the pivot's offset from the anchor point (the anchors' rectangle
// interpolated at the pivot), and sizeDelta is how much larger the rectangle is than the
// anchors' rectangle.
//
// The Transform's local position and the anchored position are two views of one place: the
// local position is the parent's anchor point plus the anchored position (z unchanged). Either
// side may be written; the other follows at the next read or at the canvas's layout pass in the
// late update. So code that moves the Transform (a spline ride, a tween of local x) works in
// canvas units, and the rectangle follows it.
//
// Without a parent rectangle (a root, or a parent without one) the parent's rectangle is empty
// at the origin: the anchored position is the local position.
//
// Layout groups and size fitters drive some rectangles (see LayoutQueue): every read of a
// rectangle here first resolves the layout a change left pending, so a rectangle read right
// after a change already shows the new layout.
class RectTransform final : public Component {
    ORV_COMPONENT(RectTransform)

  public:
    enum class Axis { Horizontal, Vertical };
    // 0 across, 1 up: the axis's component of a vector.
    static constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

    // The rectangle in the parent's local space, from the parent's rectangle (also in the
    // parent's local space) and the layout values. Ignores this object's rotation and scale.
    static Rect ResolveInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Where the pivot lands in the parent's local space (x, y of the local position).
    static Vector2 PivotInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 pivot, Vector2 anchoredPosition);

    Vector2 AnchorMin() const {
        ResolvePendingLayout();
        return anchorMin_;
    }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const {
        ResolvePendingLayout();
        return anchorMax_;
    }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const {
        ResolvePendingLayout();
        return sizeDelta_;
    }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets the size along one axis as it comes out against the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle along one axis to the parent's left edge (horizontal) or top edge
    // (vertical), `inset` in from it and `size` long; the pivot stays. How a layout group
    // places its children.
    void SetInsetAndSizeFromParentStart(Axis axis, float inset, float size);

    // This rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const;
    Vector2 Size() const;
    // This rectangle in the parent's local space.
    Rect RectInParent() const;
    // The parent's rectangle in the parent's local space (empty at the origin when the parent
    // has no rectangle).
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    // The corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The root canvas above (or on) this object, or null when it is not under one.
    Canvas* RootCanvas() const;
    // Where the screen point (pixels, origin bottom-left) meets this rectangle's plane, in its
    // local space (x, y). Under a canvas the point goes straight into the canvas, whose world
    // space is the screen's pixels in both render modes (a camera canvas lies face-on before
    // its camera, filling its view), so `camera` plays no part there; a rectangle under no
    // canvas stands in the 3D world and is reached by the camera's ray through the point (a
    // null camera finds nothing). Nothing when the ray runs parallel to the rectangle's plane
    // or meets it behind the camera.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint,
                                              const Camera* camera = nullptr) const;
    // Whether the screen point lies inside the rectangle (edges included).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Where a ray given in a rectangle's local space meets its plane (z = 0); nothing when it
    // runs parallel to the plane, or meets it behind its origin and that counts as a miss.
    static std::optional<Vector2> MeetLocalPlane(const Ray& localRay, bool behindIsAMiss);
    // Whether a local point lies inside a local rectangle, edges included.
    static bool InsideEdgesIncluded(const Rect& rect, Vector2 point) {
        return point.x >= rect.XMin() && point.x <= rect.XMax() && point.y >= rect.YMin() &&
               point.y <= rect.YMax();
    }
    // The bounding rectangle on the screen in pixels; nothing when not under a canvas.
    std::optional<Rect> ScreenRect() const;

    // Brings the Transform and the anchored position together now (see the class comment).
    // The canvas's layout pass calls it for its whole tree, parents first.
    void Sync() const;
    // A number that moves on whenever any rectangle's layout values, or which rectangles
    // exist and hang under which, may have changed. With Transform::LatestChange unchanged
    // too, a tree synced in between needs no sync.
    static std::uint64_t EditCount() { return s_edits; }
    // This rectangle in its own local space, given the parent's rectangle in the parent's
    // local space, with no walk up the parents. For walks down a tree whose layout is
    // resolved and synced.
    Rect LocalRectWithin(const Rect& parentRect) const;

    ~RectTransform() override { Edited(); }

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnCreate() override {
        Edited();
        Sync();
    }
    // Joining, leaving or moving in a hierarchy changes the layout around the rectangle.
    void OnEnable() override {
        Edited();
        LayoutQueue::MarkDirty(*this);
    }
    void OnDisable() override {
        Edited();
        LayoutQueue::MarkDirty(*this);
    }
    void OnHierarchyChanged(Transform* previousParent) override;

  private:
    friend class LayoutQueue;

    // Takes in a write to the Transform first, which a layout group above may undo.
    void ResolvePendingLayout() const {
        Sync();
        if (LayoutQueue::HasPending()) {
            LayoutQueue::ResolvePending();
        }
    }
    // The unresolved forms of the reads, for the writes and for the layout itself.
    Vector2 CurrentSize() const;
    Vector2 SizeWithin(const Rect& parentRect) const;
    Rect RectAroundPivot(Vector2 size) const;
    Rect CurrentLocalRect() const;
    Rect CurrentParentRect() const;
    Vector2 CurrentAnchoredPosition() const;
    Vector2 CurrentOffsetMin() const;
    Vector2 CurrentOffsetMax() const;
    // Tells the layout that the rectangle's size or pivot changed.
    void LayoutInputChanged() const { LayoutQueue::SizeChanged(*this); }

    // Which side was written last and wins at the next Sync.
    enum class Authority { Synced, Anchored, Local };

    // The anchor point in the parent's local space, the origin of the anchored position.
    Vector2 AnchorReference() const;
    void MarkAnchoredWritten() {
        authority_ = Authority::Anchored;
        Edited();
    }
    static void Edited() { ++s_edits; }
    static inline std::uint64_t s_edits = 0;
    // Takes any write to the Transform into the anchored position before the layout changes.
    void TakeLocalWrites() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100.0f};
    mutable Vector3 anchoredPosition_{0.0f};
    mutable Vector3 lastLocal_{0.0f};
    // A new rectangle keeps its object where it is.
    mutable Authority authority_ = Authority::Local;
    // Waiting in the layout queue as a layout root.
    mutable bool layoutQueued_ = false;
};

}  // namespace engine
