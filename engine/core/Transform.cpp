/*
 * Keeps position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call, with no cache. World setters convert back into the parent's
 * space before storing. Each write ends in Changed(), which is how ChangeCount() readers notice
 * it. Re-parenting edits the parent link and the parent's child list together, then tells
 * Lifecycle, whose hooks run last.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Applied to a point, this scales first, then rotates, then translates: with scale 2, no rotation
// and position (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 m = glm::translate(Matrix4(1.0f), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

}  // namespace

Vector3 Transform::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Quaternion world = glm::normalize(rotation);
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // again keeps rounding errors from building up.
    localRotation_ =
        parent_ != nullptr ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
    Changed();
}

Vector3 Transform::LossyScale() const {
    // Multiplied per axis, ignoring rotations: a parent of (2, 1, 1) and a child of (3, 1, 1) give
    // (6, 1, 1).
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

Matrix4 Transform::LocalToWorldMatrix() const {
    const Matrix4 local = Trs(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return Vector3(LocalToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return Vector3(WorldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    // Uses the rotation alone, so neither position nor scale affects the result and the length is
    // kept.
    return glm::inverse(Rotation()) * worldDirection;
}

void Transform::Translate(Vector3 translation, Space space) {
    if (space == Space::World) {
        SetPosition(Position() + translation);
    } else {
        SetPosition(Position() + TransformDirection(translation));
    }
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    const Vector3 world =
        relativeTo != nullptr ? relativeTo->TransformDirection(translation) : translation;
    SetPosition(Position() + world);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion delta = EulerToQuaternion(eulerDegrees);
    if (space == Space::Self) {
        // The delta on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    // A target at practically the same point gives no direction, so the rotation is left alone.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(LookRotation(direction, worldUp));
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so it counts as its own child; SetParent relies on that to
    // refuse self-parenting as well as cycles.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return true;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        return false;
    }
    // Read before detaching, since these depend on the old parent chain.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    Transform* const previousParent = parent_;

    DetachFromParent();
    parent_ = parent;
    // DetachFromParent returns early for a root, so the change has to be counted here too.
    Changed();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3(1.0f);
        // Divides out the new parent's scale: world 2 under a parent of 4 stores 0.5. An axis the
        // parent flattens to 0 stores 0 instead of dividing by zero.
        localScale_ = Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                              parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                              parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
    }

    SceneObject& owner = Owner();
    // An object made a root stays in its present scene; one given a parent follows that parent's
    // scene.
    Scene* newScene = parent_ != nullptr ? parent_->Owner().GetScene() : owner.GetScene();
    if (newScene != nullptr && owner.GetScene() != nullptr && newScene != owner.GetScene()) {
        owner.GetScene()->MoveTreeTo(owner, *newScene);
    }
    // Before the enable and disable hooks, which may destroy the object.
    Lifecycle::HierarchyChanged(owner, previousParent);
    if (owner.GetScene() != nullptr) {
        // No member is touched after this call, because its hooks may have destroyed this
        // transform.
        Lifecycle::Refresh(owner);
    }
    return true;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::size_t Transform::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index is clamped after the removal: in [A, B, C], moving A to 9 leaves [B, C], clamps to
    // 2 and gives [B, C, A].
    siblings.insert(
        siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    Lifecycle::HierarchyChanged(Owner(), parent_);
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    Changed();
}

void Transform::Fields(FieldVisitor& v) {
    v("position", localPosition_);
    v("rotation", localRotation_);
    v("scale", localScale_);
    // The visitor writes the members directly, bypassing the setters, so a read must normalize the
    // rotation and count the change itself.
    if (v.IsReading()) {
        localRotation_ = glm::normalize(localRotation_);
        Changed();
    }
}

}  // namespace engine
