/*
 * Measures a layout group's children and then places them, one axis at a time, through arrays kept
 * on the group. CollectChildren fills children_, the caller fills the vector from ChildSizesAlong
 * in the same order, Measure turns those sizes into preferred_, and PlaceChildren reads all three
 * back. The steps must run in that order, or children are placed from stale sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

void LayoutPadding::Fields(FieldVisitor& visitor) {
    visitor("left", left);
    visitor("right", right);
    visitor("top", top);
    visitor("bottom", bottom);
}

void LayoutGroup::SetSpacing(float spacing) {
    SetLayoutInput(Owner(), spacing_, spacing);
}

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    SetLayoutInput(Owner(), padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAlignment alignment) {
    SetLayoutInput(Owner(), childAlignment_, alignment);
}

void LayoutGroup::SetControlChildWidth(bool control) {
    SetLayoutInput(Owner(), controlChildWidth_, control);
}

void LayoutGroup::SetControlChildHeight(bool control) {
    SetLayoutInput(Owner(), controlChildHeight_, control);
}

bool LayoutGroup::ControlsChildSize(Axis axis) const {
    return axis == Axis::Horizontal ? controlChildWidth_ : controlChildHeight_;
}

LayoutGroup* LayoutGroup::LiveOn(const SceneObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsLive() ? group : nullptr;
}

// Children without a live RectTransform are skipped, so an index here may differ from the one in
// the Transform's child list. The next call overwrites the returned list.
const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    children_.clear();
    for (const Transform* child : GetTransform().Children()) {
        auto* rect = child->Owner().GetComponent<RectTransform>();
        if (rect != nullptr && rect->IsLive()) {
            children_.push_back(rect);
        }
    }
    return children_;
}

std::vector<float>& LayoutGroup::ChildSizesAlong(Axis axis) {
    std::vector<float>& sizes = childSizes_[RectTransform::IndexOf(axis)];
    // Clearing keeps the capacity, so repeated layouts can reuse the storage.
    sizes.clear();
    return sizes;
}

float LayoutGroup::Measure(Axis axis) {
    const int i = RectTransform::IndexOf(axis);
    const std::vector<float>& sizes = childSizes_[i];
    const float padding = i == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    float content = 0.0f;
    if (axis == mainAxis_) {
        for (const float size : sizes) {
            content += size;
        }
        // Spacing lies only between children: sizes 30, 50 and 20 with spacing 10 give 100 + 20 =
        // 120. Without the guard, size() - 1 would wrap around for an empty list.
        if (!sizes.empty()) {
            content += spacing_ * static_cast<float>(sizes.size() - 1);
        }
    } else {
        for (const float size : sizes) {
            content = std::max(content, size);
        }
    }
    preferred_[i] = padding + content;
    return preferred_[i];
}

// Reads the enum's value as row * 3 + column, so the order of its entries matters. Value 5 gives 5
// % 3 = 2, hence 1.0 horizontally, and 5 / 3 = 1, hence 0.5 vertically.
float LayoutGroup::AlignmentAlong(Axis axis) const {
    const auto index = static_cast<int>(childAlignment_);
    return 0.5f * static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3);
}

void LayoutGroup::PlaceChildren(Axis axis, float size) const {
    const int i = RectTransform::IndexOf(axis);
    const std::vector<float>& sizes = childSizes_[i];
    const float start = i == 0 ? padding_.left : padding_.top;
    const float end = i == 0 ? padding_.right : padding_.bottom;
    const float alignment = AlignmentAlong(axis);
    // The shorter length bounds both loops, so neither list is read past its end if their lengths
    // differ.
    const std::size_t count = std::min(children_.size(), sizes.size());
    if (axis == mainAxis_) {
        // The block as a whole takes the free space's share the alignment gives; it may be
        // negative, and the block then overflows on the aligned side.
        float at = start + (size - preferred_[i]) * alignment;
        // With size 200, padding 10 on both sides and content 120, preferred_ is 140; alignment
        // 0.5 starts at 10 + 60 * 0.5 = 40, and children of 30, 50 and 20 spaced 10 apart land at
        // 40, 80 and 140.
        for (std::size_t k = 0; k < count; ++k) {
            children_[k]->SetInsetAndSizeFromParentStart(axis, at, sizes[k]);
            at += sizes[k] + spacing_;
        }
        return;
    }
    // Across the main axis each child has its own free space: with 100 inside the padding, a child
    // of 40 at alignment 0.5 sits 30 past the start padding.
    const float inner = size - start - end;
    for (std::size_t k = 0; k < count; ++k) {
        children_[k]->SetInsetAndSizeFromParentStart(axis, start + (inner - sizes[k]) * alignment,
                                                     sizes[k]);
    }
}

// The main axis is not visited, since the concrete class's constructor sets it.
void LayoutGroup::Fields(FieldVisitor& visitor) {
    visitor("spacing", spacing_);
    visitor("padding", padding_);
    visitor("childAlignment", childAlignment_);
    visitor("controlChildWidth", controlChildWidth_);
    visitor("controlChildHeight", controlChildHeight_);
}

}  // namespace engine
