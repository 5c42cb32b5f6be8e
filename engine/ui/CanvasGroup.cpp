/*
 * Works out what a UI object inherits from the canvas groups on it and on its ancestors. The three
 * static queries share one walk up the Transform parents and differ only in how they fold each
 * group in: alpha by multiplication, the two flags by logical and. Nothing is cached, so a query
 * reflects the groups as they stand at the call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from the object up, until one ignores its parents.
template <class Visit>
void ForEachGroupUp(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        // Walked per graphic per frame by a renderer: no list is built.
        for (const auto& component : t->Owner().Components()) {
            const auto* group = ComponentCast<CanvasGroup>(*component);
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
            visit(*group);
            // Takes effect only after the object's other components are visited, so a second
            // enabled group beside the ignoring one still counts, whatever their order.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    // Alphas of 0.5 on the object and 0.5 on its parent give 0.25; with no enabled group the
    // result stays 1.
    ForEachGroupUp(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&interactable](const CanvasGroup& group) {
        interactable = interactable && group.Interactable();
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    ForEachGroupUp(
        object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

void CanvasGroup::Fields(FieldVisitor& visitor) {
    visitor("alpha", alpha_);
    visitor("interactable", interactable_);
    visitor("blocksRaycasts", blocksRaycasts_);
    visitor("ignoreParentGroups", ignoreParentGroups_);
    // A visitor that writes to alpha_ bypasses SetAlpha, so the range is enforced again here.
    alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
}

}  // namespace engine
