/*
 * Sizes and places the rectangles of one layout root, axis by axis. Measuring recurses through
 * MeasureGroup, which gathers each live group's children; Arrange then walks those same child
 * lists downwards, and ForgetChildren empties them at the end, so the three have to run in that
 * order.
 */
#include "engine/ui/LayoutResolver.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPreferredSize.h"

namespace engine {
namespace {

float ContentPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    const auto* label = rect.Owner().GetComponent<Text>();
    if (label != nullptr && label->IsLive()) {
        if (const std::optional<float> size = TextPreferredSize(*label, rect, axis)) {
            return *size;
        }
    }
    return rect.Size()[RectTransform::IndexOf(axis)];
}

}  // namespace

bool LayoutResolver::HasLayoutComponent(const SceneObject& object) {
    return LayoutGroup::LiveOn(object) != nullptr || ContentSizeFitter::LiveOn(object) != nullptr;
}

void LayoutResolver::Resolve(RectTransform& root) {
    if (!root.IsLive()) {
        return;
    }
    // Widths are placed before heights are measured: a label that its group narrows from 200 to
    // 100 is already 100 wide when the vertical pass measures its wrapped lines.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
    ForgetChildren(root);
}

float LayoutResolver::PreferredSize(RectTransform& rect, Axis axis) {
    LayoutQueue::ResolvePending();
    return PreferredOf(rect, axis);
}

float LayoutResolver::PreferredOf(RectTransform& rect, Axis axis) {
    if (LayoutGroup* group = LayoutGroup::LiveOn(rect.Owner())) {
        return MeasureGroup(*group, axis);
    }
    return ContentPreferredSize(rect, axis);
}

float LayoutResolver::Measure(RectTransform& rect, Axis axis) {
    const float preferred = PreferredOf(rect, axis);
    const ContentSizeFitter* fitter = ContentSizeFitter::LiveOn(rect.Owner());
    // A rectangle already at its preferred size is not written again. With content asking for 150,
    // a fitted rectangle 120 wide becomes 150; without a fitter it stays 120 and the 150 is only
    // returned to the caller.
    if (fitter != nullptr && fitter->Fits(axis) &&
        rect.Size()[RectTransform::IndexOf(axis)] != preferred) {
        rect.SetSizeWithCurrentAnchors(axis, preferred);
    }
    return preferred;
}

float LayoutResolver::MeasureGroup(LayoutGroup& group, Axis axis) {
    const bool controlled = group.ControlsChildSize(axis);
    const std::vector<RectTransform*>& children = group.CollectChildren();
    std::vector<float>& sizes = group.ChildSizesAlong(axis);
    for (RectTransform* child : children) {
        // A child 80 wide whose content asks for 120 counts as 120 when controlled, otherwise as
        // 80 unless its own fitter makes it 120.
        if (controlled) {
            sizes.push_back(Measure(*child, axis));
            continue;
        }
        // Kept at its own size, which its own fitter may set first.
        if (HasLayoutComponent(child->Owner())) {
            Measure(*child, axis);
        }
        sizes.push_back(child->Size()[RectTransform::IndexOf(axis)]);
    }
    return group.Measure(axis);
}

void LayoutResolver::Arrange(RectTransform& rect, Axis axis) {
    const LayoutGroup* group = LayoutGroup::LiveOn(rect.Owner());
    if (group == nullptr) {
        return;
    }
    group->PlaceChildren(axis, rect.Size()[RectTransform::IndexOf(axis)]);
    // Children follow once their group has placed them, so a nested group shares out the size it
    // was just given.
    for (RectTransform* child : group->children_) {
        Arrange(*child, axis);
    }
}

void LayoutResolver::ForgetChildren(RectTransform& rect) {
    // Not LiveOn: a group that stopped being live after it was measured still has its list
    // emptied.
    LayoutGroup* group = rect.Owner().GetComponent<LayoutGroup>();
    if (group == nullptr) {
        return;
    }
    // The list is the way down to the nested groups, so it is cleared only after the walk.
    for (RectTransform* child : group->children_) {
        ForgetChildren(*child);
    }
    group->children_.clear();
}

}  // namespace engine
