#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class SceneObject;

// The layout roots waiting to be resolved. A layout root is the top of a run of rectangles
// whose sizes and places layout groups and size fitters decide: a rectangle with a live group or
// fitter, raised to its parent for as long as the parent has a live layout group.
//
// What can change a layout marks its root: a rectangle joining, leaving or moving in a
// hierarchy, a change of its size, anchors or pivot, of a group's or fitter's settings, or of a
// label's text. Nothing is resolved then; the layout is resolved once per frame before drawing
// (Runtime), and whenever a rectangle is read while a root waits, so headless runs and tests
// read the sizes a window would show. With nothing marked, a read costs one test.
class LayoutQueue {
  public:
    static bool HasPending() { return !pending_.empty() && !resolving_; }

    // Marks the layout root the rectangle belongs to, if there is one.
    static void MarkDirty(const RectTransform& rect);
    // Marks the root of the object's rectangle, if it has one (for its layout components).
    static void MarkDirty(const SceneObject& object);
    // The rectangle's own size changed: marks its root and those of the rectangles below it
    // whose anchors stretch with it.
    static void SizeChanged(const RectTransform& rect);

    // Resolves every root waiting, and those that resolving them marks. Reads of rectangles
    // during it see what is being worked out and resolve nothing.
    static void ResolvePending();

    static void Reset();

  private:
    static void Queue(const RectTransform& root);

    static inline std::vector<Ref<RectTransform>> pending_;
    static inline bool resolving_ = false;
};

// Sets a value that layout reads (a group's spacing, a label's text, ...), marking the layout
// of the object's rectangle when it changes.
template <class T>
void SetLayoutInput(const SceneObject& object, T& field, T value) {
    if (!(field == value)) {
        field = std::move(value);
        LayoutQueue::MarkDirty(object);
    }
}

}  // namespace engine
