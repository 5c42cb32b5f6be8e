/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle, and keeps that
 * placement in step with the Transform's local position. Setters of anchors, pivot and size sync
 * before and after the change, then report it to the layout; Sync works out which side was written
 * last and brings the other along. Size and position getters resolve waiting layout first, while
 * their Current counterparts read what is stored, so setters can use them halfway through a
 * change. Screen tests go through the topmost canvas, or through a camera where there is none.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace detail {
// An anchored position in a file: [x, y] or [x, y, z].
struct AnchoredPositionValue {
    Vector3 value{0.0f};
};
}  // namespace detail

template <>
struct FieldCodec<detail::AnchoredPositionValue> {
    static void Read(const Json& json, detail::AnchoredPositionValue& out, ReadContext&) {
        // Two numbers leave z at 0. Any other shape goes to the three-number read below, with a
        // wording that names both forms.
        if (json.is_array() && json.size() == 2) {
            float v[2];
            detail::ReadFloats(json, v, "[x, y] or [x, y, z]");
            out.value = {v[0], v[1], 0.0f};
            return;
        }
        float v[3];
        detail::ReadFloats(json, v, "[x, y] or [x, y, z]");
        out.value = {v[0], v[1], v[2]};
    }
    static Json Write(const detail::AnchoredPositionValue& in, WriteContext&) {
        return Json::array({in.value.x, in.value.y, in.value.z});
    }
};

namespace {

Vector2 MinCorner(const Rect& rect) {
    return {rect.x, rect.y};
}
Vector2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

}  // namespace

Vector2 RectTransform::PivotInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                     Vector2 pivot, Vector2 anchoredPosition) {
    // The pivot picks a point between the anchors, as a fraction of the parent. In a parent
    // starting at x -200 and 400 wide, anchors 0.25 and 0.75 with pivot 0.5 give 0.5, which is x 0
    // before the anchored position is added.
    const Vector2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
    return MinCorner(parentRect) + SizeOf(parentRect) * anchorPoint + anchoredPosition;
}

Rect RectTransform::ResolveInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                    Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    // The anchors' share of the parent plus the size delta: 400 wide with anchors 0.25 and 0.75
    // and a delta of -20 gives 180. With pivot 0.5 at x 0, the left edge is then at -90.
    const Vector2 size = SizeOf(parentRect) * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 pivotAt =
        PivotInParent(parentRect, anchorMin, anchorMax, pivot, anchoredPosition);
    const Vector2 min = pivotAt - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) {
        return;
    }
    // Takes in a Transform move not yet seen while the old anchors still hold, since it has to be
    // measured from the old reference point. The second Sync places the Transform by the new
    // anchors; the anchored position keeps its value, so the object itself can move.
    Sync();
    anchorMin_ = anchor;
    MarkAnchoredWritten();
    Sync();
    LayoutInputChanged();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) {
        return;
    }
    Sync();
    anchorMax_ = anchor;
    MarkAnchoredWritten();
    Sync();
    LayoutInputChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) {
        return;
    }
    Sync();
    // With stretched anchors the pivot also picks the point between them, so the reference point
    // moves; with pinned anchors that point stays and the rectangle shifts around it.
    pivot_ = pivot;
    MarkAnchoredWritten();
    Sync();
    LayoutInputChanged();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) {
        return;
    }
    Sync();
    // The reference point does not depend on the size delta, so the pivot stays where it is and
    // the edges move around it.
    sizeDelta_ = sizeDelta;
    MarkAnchoredWritten();
    Sync();
    LayoutInputChanged();
}

Vector2 RectTransform::AnchoredPosition() const {
    ResolvePendingLayout();
    return CurrentAnchoredPosition();
}

Vector2 RectTransform::CurrentAnchoredPosition() const {
    Sync();
    return {anchoredPosition_.x, anchoredPosition_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    anchoredPosition_.x = position.x;
    anchoredPosition_.y = position.y;
    MarkAnchoredWritten();
    Sync();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    ResolvePendingLayout();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    anchoredPosition_ = position;
    MarkAnchoredWritten();
    Sync();
}

Vector2 RectTransform::CurrentOffsetMin() const {
    return CurrentAnchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::CurrentOffsetMax() const {
    return CurrentAnchoredPosition() + sizeDelta_ * (Vector2{1.0f} - pivot_);
}

Vector2 RectTransform::OffsetMin() const {
    ResolvePendingLayout();
    return CurrentOffsetMin();
}

Vector2 RectTransform::OffsetMax() const {
    ResolvePendingLayout();
    return CurrentOffsetMax();
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Read before anything is written, as both setters below change what it is computed from. With
    // size delta 100, pivot 0.5 and position 0 the offsets are -50 and 50; a new minimum of -30
    // gives size 80 and position 10, which leaves the maximum at 50.
    const Vector2 keptMax = CurrentOffsetMax();
    const Vector2 size = keptMax - offset;
    SetAnchoredPosition(offset + size * pivot_);
    SetSizeDelta(size);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 keptMin = CurrentOffsetMin();
    const Vector2 size = offset - keptMin;
    SetAnchoredPosition(keptMin + size * pivot_);
    SetSizeDelta(size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = IndexOf(axis);
    const Rect parent = CurrentParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 delta = sizeDelta_;
    // Only what the anchors do not already supply goes into the delta: for a size of 250 in a
    // parent 400 wide, anchors 0 and 0.5 supply 200, so the delta is 50. The other axis keeps its
    // own.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentStart(Axis axis, float inset, float size) {
    const int i = IndexOf(axis);
    // The start is the left edge across and the top edge down. As y points up, an inset from the
    // top counts negative: inset 10, size 40 and pivot 0.5 give a position of -30.
    const float anchor = i == 0 ? 0.0f : 1.0f;
    const float position = i == 0 ? inset + size * pivot_[i] : -(inset + size * (1.0f - pivot_[i]));
    // Has to come before the comparison: a Transform moved by other code would otherwise still
    // look as if it were in place and be left there.
    Sync();
    if (anchorMin_[i] == anchor && anchorMax_[i] == anchor && sizeDelta_[i] == size &&
        anchoredPosition_[i] == position) {
        return;
    }
    // Once pinned, the size is the delta alone. A rectangle that was pinned already and keeps its
    // delta has only moved, and the layout is not marked for that.
    const bool resized = anchorMin_[i] != anchorMax_[i] || sizeDelta_[i] != size;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    anchoredPosition_[i] = position;
    MarkAnchoredWritten();
    Sync();
    if (resized) {
        LayoutInputChanged();
    }
}

Vector2 RectTransform::Size() const {
    ResolvePendingLayout();
    return CurrentSize();
}

Vector2 RectTransform::CurrentSize() const {
    // Pinned anchors take nothing of the parent's size: no walk up the parents' rectangles.
    return anchorMin_ == anchorMax_ ? sizeDelta_ : SizeWithin(CurrentParentRect());
}

// For a caller that already holds the parent's rectangle, which spares the walk up the hierarchy
// that CurrentSize makes for stretched anchors.
Vector2 RectTransform::SizeWithin(const Rect& parentRect) const {
    if (anchorMin_ == anchorMax_) {
        return sizeDelta_;
    }
    return SizeOf(parentRect) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    ResolvePendingLayout();
    return CurrentLocalRect();
}

Rect RectTransform::CurrentLocalRect() const {
    return RectAroundPivot(CurrentSize());
}

Rect RectTransform::LocalRectWithin(const Rect& parentRect) const {
    return RectAroundPivot(SizeWithin(parentRect));
}

Rect RectTransform::RectAroundPivot(Vector2 size) const {
    // Local space has its origin at the pivot: a size of 100 with pivot 0.25 runs from -25 to 75.
    const Vector2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::RectInParent() const {
    ResolvePendingLayout();
    return ResolveInParent(CurrentParentRect(), anchorMin_, anchorMax_, pivot_,
                           CurrentAnchoredPosition(), sizeDelta_);
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    ResolvePendingLayout();
    return CurrentParentRect();
}

Rect RectTransform::CurrentParentRect() const {
    // Stretched parents recurse upwards through CurrentLocalRect and CurrentSize, until one has
    // pinned anchors or no rectangle above it.
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->CurrentLocalRect() : Rect{};
}

void RectTransform::OnHierarchyChanged(Transform* previousParent) {
    Edited();
    LayoutQueue::MarkDirty(*this);
    // The parent it left has a gap to close, and its layout can no longer be reached from this
    // rectangle.
    if (previousParent != nullptr) {
        if (const auto* previous = previousParent->Owner().GetComponent<RectTransform>()) {
            LayoutQueue::MarkDirty(*previous);
        }
    }
}

// Where the pivot sits when the anchored position is zero; Sync converts between local and
// anchored positions by this offset.
Vector2 RectTransform::AnchorReference() const {
    return PivotInParent(CurrentParentRect(), anchorMin_, anchorMax_, pivot_, Vector2{0.0f});
}

void RectTransform::Sync() const {
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    // A local position other than the one Sync last left there means that other code moved the
    // Transform, so this time the Transform wins. An anchored value written since the last Sync is
    // not overruled by this test, as the state is then no longer Synced.
    if (authority_ == Authority::Synced && local != lastLocal_) {
        authority_ = Authority::Local;
        // Something moved the Transform: a layout group above puts it back in its place.
        LayoutQueue::MarkDirty(*this);
    }
    const Vector2 reference = AnchorReference();
    // With the reference point at x 100 and the Transform moved to 130, the anchored x becomes 30.
    // The z has no anchor and carries over as it is.
    if (authority_ == Authority::Local) {
        anchoredPosition_ = {local.x - reference.x, local.y - reference.y, local.z};
    }
    // When the Transform did not win, it follows the anchored position: if a parent's resize
    // shifts the reference point from 100 to 150, an anchored x of 30 now places it at 180.
    const Vector3 placed{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y,
                         anchoredPosition_.z};
    if (placed != local) {
        transform.SetLocalPosition(placed);
    }
    // Remembered so that the next Sync can tell its own write from someone else's.
    lastLocal_ = placed;
    authority_ = Authority::Synced;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    ResolvePendingLayout();
    const Rect rect = CurrentLocalRect();
    const Transform& transform = GetTransform();
    // The order is bottom left, top left, top right, bottom right, as seen in local space.
    corners[0] = transform.TransformPoint({rect.XMin(), rect.YMin(), 0.0f});
    corners[1] = transform.TransformPoint({rect.XMin(), rect.YMax(), 0.0f});
    corners[2] = transform.TransformPoint({rect.XMax(), rect.YMax(), 0.0f});
    corners[3] = transform.TransformPoint({rect.XMax(), rect.YMin(), 0.0f});
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // The walk goes on to the top of the hierarchy, so with nested canvases the outermost one
    // found is returned.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->Owner().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint,
                                                         const Camera* camera) const {
    ResolvePendingLayout();
    Ray ray;
    // A canvas ray may meet the rectangle behind its origin and still hit; for a camera, that
    // would be something behind the viewer. A canvas above takes precedence over the camera passed
    // in.
    bool behindIsAMiss = false;
    if (const Canvas* canvas = RootCanvas()) {
        ray = Ray{canvas->ScreenToWorld(screenPoint), canvas->GetTransform().Forward()};
    } else if (camera != nullptr) {
        ray = camera->ScreenPointToRay(screenPoint);
        behindIsAMiss = true;
    } else {
        return std::nullopt;
    }
    // Met in local space, where the rectangle's plane is z = 0: one matrix for the whole way,
    // and an affine map keeps the distance along the ray.
    const Matrix4 worldToLocal = GetTransform().WorldToLocalMatrix();
    const Ray local{Vector3(worldToLocal * Vector4(ray.origin, 1.0f)),
                    Vector3(worldToLocal * Vector4(ray.direction, 0.0f))};
    return MeetLocalPlane(local, behindIsAMiss);
}

std::optional<Vector2> RectTransform::MeetLocalPlane(const Ray& localRay, bool behindIsAMiss) {
    const auto distance = RayPlaneDistance(localRay, Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f});
    // No distance means the ray never meets the plane, as when it runs along it.
    if (!distance || (behindIsAMiss && *distance < 0.0f)) {
        return std::nullopt;
    }
    const Vector3 point = localRay.At(*distance);
    return Vector2{point.x, point.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenPointToLocal(screenPoint);
    // The current rectangle is enough here, since ScreenPointToLocal has already resolved the
    // waiting layout.
    return local && InsideEdgesIncluded(CurrentLocalRect(), *local);
}

std::optional<Rect> RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvas();
    if (canvas == nullptr) {
        return std::nullopt;
    }
    Vector3 corners[4];
    GetWorldCorners(corners);  // resolves the layout waiting first
    Vector2 min = canvas->WorldToScreen(corners[0]);
    // Starts from a real corner, so the bounds hold nothing but the rectangle. A rotated rectangle
    // gives the upright box around its four corners, which is larger than the rectangle itself.
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 screen = canvas->WorldToScreen(corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectTransform::Fields(FieldVisitor& visitor) {
    visitor("anchorMin", anchorMin_);
    visitor("anchorMax", anchorMax_);
    visitor("pivot", pivot_);
    visitor("sizeDelta", sizeDelta_);
    if (visitor.IsReading()) {
        Edited();
        // Absent, the object keeps the place its transform gives it.
        std::optional<detail::AnchoredPositionValue> anchored;
        visitor("anchoredPosition", anchored);
        if (anchored) {
            // The file's anchored position wins over the file's transform position, but not
            // over a placement given after the read (an instantiation at a world position):
            // any write to the Transform from here on counts as newer.
            anchoredPosition_ = anchored->value;
            lastLocal_ = GetTransform().LocalPosition();
            authority_ = Authority::Synced;
        }
    } else {
        // Saves the place the layout settles on, not one that a waiting change is about to
        // replace.
        ResolvePendingLayout();
        detail::AnchoredPositionValue anchored{anchoredPosition_};
        visitor("anchoredPosition", anchored);
    }
}

}  // namespace engine
