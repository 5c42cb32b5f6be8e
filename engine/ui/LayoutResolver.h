#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Works out one layout root's layout: the horizontal axis first, then the vertical one (a
// label's height depends on the width it wraps at). Along each axis the preferred sizes are
// measured from the leaves up, each fitter sizing its rectangle as soon as its content is
// measured, so a group that keeps its children's sizes sees them fitted; then each group, from
// the root down, places its children in the size it was given.
class LayoutResolver {
  public:
    using Axis = RectTransform::Axis;

    static void Resolve(RectTransform& root);

    // What the rectangle's content asks for along the axis: for a live layout group, its
    // padding, children and spacing; for a live text label, its text as laid out through the
    // installed text measurer (its widest line across; its lines wrapped at the rectangle's
    // width down); for anything else (an image, a plain rectangle, a label without a
    // measurer), the rectangle's own size, so that controlling it changes nothing. Resolves
    // the layout waiting first.
    static float PreferredSize(RectTransform& rect, Axis axis);

    // A live layout group or size fitter on the object: what makes its rectangle lay out.
    static bool HasLayoutComponent(const SceneObject& object);

  private:
    static float PreferredOf(RectTransform& rect, Axis axis);
    // Measures the rectangle's content along the axis, fits it when a fitter asks, and gives
    // the preferred size.
    static float Measure(RectTransform& rect, Axis axis);
    static float MeasureGroup(class LayoutGroup& group, Axis axis);
    static void Arrange(RectTransform& rect, Axis axis);
    // Empties the child lists the resolve filled (keeping their room), so that none is left
    // pointing at a child destroyed before the next resolve.
    static void ForgetChildren(RectTransform& rect);
};

}  // namespace engine
