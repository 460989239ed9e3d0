#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Which frame a translation or rotation is given in.
enum class Space { World, Self };

/// Position, rotation and scale of an object relative to its parent, and the hierarchy itself.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value);

    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (!positionCached_) RefreshWorldPosition();
        return worldPosition_;
    }
    void SetPosition(const Vector3& value);
    Quaternion rotation() const {
        if (!parent_) return localRotation_;
        if (!rotationCached_) RefreshWorldRotation();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value);
    /// The world scale, as far as a product of scales can tell it.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    /// Moves the object below another (null: to the root of its scene), keeping its world pose by default.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at that index, or null when there is none.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// A child by name, or by a path of names separated by '/'; inactive ones included.
    Transform* Find(const std::string& nameOrPath) const;
    /// Depth-first search below this transform for a name; inactive ones included.
    Transform* FindDeep(const std::string& name) const;
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

    /// Set on every change of this transform's pose; whoever reads it clears it.
    bool hasChanged = true;
    /// Counts every change of the local pose, for systems that mirror it (physics).
    unsigned long long version() const { return version_; }
    /// Counts every change of any transform's pose or parent, so that a mirror can tell when nothing moved.
    static unsigned long long changeCount() { return changes_; }
    /// Counts the changes of the transforms marked as mirrored: what a mirror of some transforms watches.
    static unsigned long long mirroredChangeCount() { return mirroredChanges_; }
    /// Counts the changes of any transform's parent, for systems that keep what they found up a chain.
    static unsigned long long parentChangeCount() { return parentChanges_; }
    /// Engine use: marks this transform and its parents as mirrored by a system (the physics).
    void MarkMirrored();

private:
    friend class GameObject;
    void Touch();
    void RemoveChild(Transform* child);

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long version_ = 0;
    static inline unsigned long long changes_ = 0;
    static inline unsigned long long mirroredChanges_ = 0;
    static inline unsigned long long parentChanges_ = 0;
    bool mirrored_ = false;
    // The local pose is exactly no move, no turn and unit scale (the position's zeros positive).
    bool plain_ = true;
    // The world pose of a child, worked out once and kept until its own pose or an ancestor's changes: the
    // physics and the camera ask the same poses many times between two moves. The rotation and the position
    // are kept apart, since most asks want only the direction. A change clears the kept poses below it,
    // stopping at the branches where nothing is kept.
    void RefreshWorldRotation() const;
    void RefreshWorldPosition() const;
    void MarkCached() const;
    void ForgetWorldPose();
    mutable bool rotationCached_ = false;
    mutable bool positionCached_ = false;
    mutable bool cachedBelow_ = false;  // this transform or one below it keeps a world pose
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
};

}  // namespace engine
