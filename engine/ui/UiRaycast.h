#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PointerHandler;
class SceneObject;

// The pointer's hit test over the UI.
//
// It looks at the live root canvases from the top-most down (see Canvas for the order) and,
// within each, at the raycast targets from the top-most down: objects active in the hierarchy
// with a RectTransform and either a live graphic whose raycastTarget is on, or a live pointer
// handler and no graphic at all. A target is hit when the point lies in its rectangle, edges
// included, and every canvas group above it blocks raycasts (a group that does not lets the
// pointer through to what is below). Canvas group alpha plays no part. The first hit wins; a
// press goes to the nearest live handler on it or above it, and is dropped when that handler is
// not interactable (or there is none): a hit never falls through to what lies underneath.
class UiRaycast {
  public:
    // The top-most object hit at the point, or null.
    static SceneObject* Top(Vector2 screenPoint);
    // Every object hit at the point, top-most first.
    static std::vector<SceneObject*> All(Vector2 screenPoint);

    // The nearest live handler on the object or above it, interactable or not; null when none.
    static PointerHandler* HandlerOn(const SceneObject& hit);
    // The nearest live handler that takes drags on the object or above it; null when none.
    static PointerHandler* DragHandlerOn(const SceneObject& hit);
    // The handler on the top-most hit at the point, interactable or not; null when none.
    static PointerHandler* HandlerAt(Vector2 screenPoint);
};

}  // namespace engine
