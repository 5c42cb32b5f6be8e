#include "engine/ui/LayoutQueue.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutResolver.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Each round resolves what the round before marked: a root whose resolving resizes a rectangle
// holding another root. Layouts that keep resizing each other never settle; past this many
// rounds they wait for the next change.
constexpr int kMaxRounds = 32;

bool StretchesWithParent(Vector2 anchorMin, Vector2 anchorMax) {
    return anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y;
}

std::vector<Ref<RectTransform>>& Work() {
    static std::vector<Ref<RectTransform>> work;
    return work;
}

}  // namespace

void LayoutQueue::MarkDirty(const RectTransform& rect) {
    const SceneObject& object = rect.Owner();
    const RectTransform* root = nullptr;
    if (LayoutResolver::HasLayoutComponent(object)) {
        root = &rect;
    }
    for (const RectTransform* parent = rect.ParentRectTransform();
         parent != nullptr && LayoutGroup::LiveOn(parent->Owner()) != nullptr;
         parent = parent->ParentRectTransform()) {
        root = parent;
    }
    if (root != nullptr) {
        Queue(*root);
    }
}

void LayoutQueue::MarkDirty(const SceneObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        MarkDirty(*rect);
    }
}

void LayoutQueue::SizeChanged(const RectTransform& rect) {
    MarkDirty(rect);
    for (const Transform* child : rect.GetTransform().Children()) {
        const auto* childRect = child->Owner().GetComponent<RectTransform>();
        // The stored anchors: a read would resolve the layout in the middle of a change.
        if (childRect != nullptr &&
            StretchesWithParent(childRect->anchorMin_, childRect->anchorMax_)) {
            SizeChanged(*childRect);
        }
    }
}

void LayoutQueue::Queue(const RectTransform& root) {
    if (root.layoutQueued_) {
        return;
    }
    root.layoutQueued_ = true;
    pending_.emplace_back(const_cast<RectTransform&>(root));
}

void LayoutQueue::ResolvePending() {
    if (resolving_ || pending_.empty()) {
        return;
    }
    struct Resolving {
        Resolving() { resolving_ = true; }
        ~Resolving() { resolving_ = false; }
    } resolving;
    std::vector<Ref<RectTransform>>& work = Work();
    for (int round = 0; !pending_.empty(); ++round) {
        work.clear();
        work.swap(pending_);
        if (round == kMaxRounds) {
            Log::Error("layout did not settle after " + std::to_string(kMaxRounds) +
                       " rounds; the rest waits for the next change");
            for (const Ref<RectTransform>& ref : work) {
                if (RectTransform* root = ref.Get()) {
                    root->layoutQueued_ = false;
                }
            }
            break;
        }
        for (const Ref<RectTransform>& ref : work) {
            if (RectTransform* root = ref.Get()) {
                // Still queued while it resolves: what resolving it changes in it needs no
                // second pass.
                LayoutResolver::Resolve(*root);
                root->layoutQueued_ = false;
            }
        }
    }
    work.clear();
}

void LayoutQueue::Reset() {
    pending_.clear();
    Work().clear();
    resolving_ = false;
}

}  // namespace engine
