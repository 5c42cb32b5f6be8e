#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Placement of a scene object and its place in the hierarchy. Every object has exactly one,
// its first component. World values are derived from the chain of parents on demand.
class Transform final : public Component {
    ORV_COMPONENT(Transform)

  public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        Changed();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = glm::normalize(rotation);
        Changed();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        Changed();
    }
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 euler) {
        localRotation_ = EulerToQuaternion(euler);
        Changed();
    }

    // A number that moves on whenever this transform's world placement may have changed: any
    // write to it or to one of its parents, and any re-parenting. Equal numbers mean nothing
    // of the placement was written in between, so what was derived from it still holds.
    std::uint64_t ChangeCount() const {
        std::uint64_t latest = ownChange_;
        for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
            latest = t->ownChange_ > latest ? t->ownChange_ : latest;
        }
        return latest;
    }
    // The newest change number of all transforms: equal readings mean no transform anywhere
    // was written or re-parented in between.
    static std::uint64_t LatestChange() { return s_changes; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(Vector3 euler) { SetRotation(EulerToQuaternion(euler)); }
    // The world scale as far as a scale can describe it (exact without skewing rotations).
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    void Translate(Vector3 translation, Space space = Space::Self);
    // Moves along the axes of another transform (world axes when relativeTo is null).
    void Translate(Vector3 translation, const Transform* relativeTo);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = kUp);

    Transform* Parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    // A null parent makes the object a root of its scene. Parenting under a descendant is refused.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    // Null when the index is out of range.
    Transform* GetChild(std::size_t index) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const Transform& ancestor) const;

    void Fields(FieldVisitor& visitor) override;

  private:
    friend class SceneObject;
    friend class Lifecycle;
    void DetachFromParent();
    // One count for all transforms, so a write anywhere in a chain of parents gives the chain a
    // number larger than any it had.
    void Changed() { ownChange_ = ++s_changes; }

    static inline std::uint64_t s_changes = 0;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t ownChange_ = 0;
};

}  // namespace engine
