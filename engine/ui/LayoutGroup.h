#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class SceneObject;

// Space kept free inside a layout group's rectangle, in canvas units.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    void Fields(FieldVisitor& visitor);
    bool operator==(const LayoutPadding&) const = default;
};

// Lines up the live children of its object's rectangle one after the other along its main
// axis: left to right (horizontal) or top to bottom (vertical), `spacing` apart, inside the
// padding. Children whose object is inactive take no part.
//
// A child's size along an axis is its preferred size (LayoutResolver::PreferredSize) when the
// group controls that axis, else the size it has; the group never stretches a child beyond
// that. The children as a block are placed in the rectangle by childAlignment (the nine
// upper/middle/lower, left/center/right; files use the label alignment's names), and across the
// main axis each child is aligned on its own. A group's preferred size is the padding plus its
// children's sizes and the spacing between them along the main axis, and the padding plus its
// largest child across it.
//
// The group drives its children: their anchors along each axis go to the parent's left or top
// edge, so their anchored positions and sizes are the layout's. The layout is resolved as
// LayoutQueue says.
class LayoutGroup : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LayoutGroup";
    using Axis = RectTransform::Axis;

    Axis MainAxis() const { return mainAxis_; }

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(const LayoutPadding& padding);
    TextAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAlignment alignment);
    bool ControlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool control);
    bool ControlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool control);
    bool ControlsChildSize(Axis axis) const;

    // The live group on the object, or null.
    static LayoutGroup* LiveOn(const SceneObject& object);

    void Fields(FieldVisitor& visitor) override;

  protected:
    explicit LayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}

    void OnEnable() override { LayoutQueue::MarkDirty(Owner()); }
    void OnDisable() override { LayoutQueue::MarkDirty(Owner()); }

  private:
    friend class LayoutResolver;

    // The live child rectangles, in child order.
    const std::vector<RectTransform*>& CollectChildren();
    // Where the children's sizes along the axis go, in CollectChildren's order (emptied).
    std::vector<float>& ChildSizesAlong(Axis axis);
    // The group's preferred size along the axis from the children's sizes given.
    float Measure(Axis axis);
    // Places the children measured last along the axis in a rectangle of `size`.
    void PlaceChildren(Axis axis, float size) const;
    // Where the block sits in the free space along the axis: 0 at the left or top, 1 at the
    // right or bottom.
    float AlignmentAlong(Axis axis) const;

    Axis mainAxis_;
    float spacing_ = 0.0f;
    LayoutPadding padding_;
    TextAlignment childAlignment_ = TextAlignment::UpperLeft;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;

    // What a resolve worked out, per axis, for placing the children after measuring them.
    std::vector<RectTransform*> children_;
    std::array<std::vector<float>, 2> childSizes_;
    std::array<float, 2> preferred_{};
};

class HorizontalLayoutGroup final : public LayoutGroup {
    ORV_COMPONENT(HorizontalLayoutGroup)

  public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
    ORV_COMPONENT(VerticalLayoutGroup)

  public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
