#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings that a UI subtree inherits: its alpha is multiplied down the hierarchy, and
// interactable and blocksRaycasts are and-ed down it. A group with ignoreParentGroups stops the
// walk up: groups above it do not count for its subtree. Only enabled groups count.
class CanvasGroup final : public Behaviour {
    ORV_COMPONENT(CanvasGroup)

  public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups on the object and above it give it.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

    void Fields(FieldVisitor& visitor) override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
