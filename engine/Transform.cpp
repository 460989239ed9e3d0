/*
 * Stores each object's pose in its parent's terms and works out world poses by walking the parent
 * chain. Setters given a world value turn it into a local one and end in Touch, which drops the
 * kept world poses from here down and raises the change counters. Reading position() or rotation()
 * of a child fills those kept poses again through the Refresh methods. SetParent relinks the tree
 * that the searches and sibling methods walk. Const reads write the mutable kept poses without a
 * lock, so they are not free of side effects between threads.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// Dividing by a zero scale would give infinity or NaN; such an axis gives 0 instead.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}
}  // namespace

// Has to follow every write to the local pose or the parent. Descendants lose their kept world
// poses, but their own hasChanged and version_ stay as they are.
void Transform::Touch() {
    ForgetWorldPose();
    // The sign of zero matters: -0 + -0 stays -0, while the shortcut in TransformPoint adds a
    // positive zero and gives 0.
    auto positiveZero = [](float v) { return v == 0.0f && !std::signbit(v); };
    plain_ = positiveZero(localPosition_.x) && positiveZero(localPosition_.y) &&
             positiveZero(localPosition_.z) && localRotation_.x == 0.0f && localRotation_.y == 0.0f &&
             localRotation_.z == 0.0f && localRotation_.w == 1.0f && localScale_.x == 1.0f &&
             localScale_.y == 1.0f && localScale_.z == 1.0f;
    hasChanged = true;
    ++version_;
    ++changes_;
    if (mirrored_) ++mirroredChanges_;
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value.normalized();
    Touch();
}
void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    Touch();
}
void Transform::SetLocalEulerAngles(const Vector3& value) {
    SetLocalRotation(Quaternion::Euler(value));
}

void Transform::MarkMirrored() {
    // The parents are marked too, since moving one of them moves this transform without a Touch
    // here.
    for (Transform* t = this; t; t = t->parent_) t->mirrored_ = true;
}

void Transform::MarkCached() const {
    // Can stop at the first marked transform, because everything above a marked one is marked as
    // well.
    for (const Transform* t = this; t && !t->cachedBelow_; t = t->parent_) t->cachedBelow_ = true;
}

void Transform::ForgetWorldPose() {
    // No mark means that nothing in this subtree keeps a pose, so the walk down ends here.
    // Ancestors keep their marks, which costs at most a needless visit later.
    if (!cachedBelow_) return;
    cachedBelow_ = false;
    rotationCached_ = false;
    positionCached_ = false;
    for (Transform* child : children_) child->ForgetWorldPose();
}

void Transform::RefreshWorldRotation() const {
    // Needs a parent; rotation() answers for a root before coming here. Asking the parent fills
    // its kept rotation too, so siblings share the work.
    worldRotation_ = parent_->rotation() * localRotation_;
    rotationCached_ = true;
    MarkCached();
}

void Transform::RefreshWorldPosition() const {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    positionCached_ = true;
    MarkCached();
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}
void Transform::SetRotation(const Quaternion& value) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}
void Transform::SetEulerAngles(const Vector3& value) {
    SetRotation(Quaternion::Euler(value));
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    // One change, not two: the physics writes every awake body back this way each step.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = (Quaternion::Inverse(parent_->rotation()) * r).normalized();
    } else {
        localPosition_ = p;
        localRotation_ = r.normalized();
    }
    Touch();
}
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Up the chain one parent at a time, each in its own local terms, so that the result does not depend on
    // which world poses happen to be kept.
    Vector3 point = local;
    // Each level scales, then rotates, then moves. Unrotated at x = 10 with scale 2, a local x of
    // 3 becomes 10 + 2 * 3 = 16.
    for (const Transform* t = this; t; t = t->parent_) {
        // A plain level (a grouping object) gives back a finite point as it is, but for turning a negative
        // zero into zero: what adding zero does, without the turn.
        if (t->plain_ && std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z))
            point = {point.x + 0.0f, point.y + 0.0f, point.z + 0.0f};
        else
            point = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, point);
    }
    return point;
}
// Recurses to the root first, then undoes move, rotation and scale at each level on the way back:
// 16 becomes (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
// Applies rotation alone, so scale does not change the length; TransformVector applies scale as
// well, and neither adds a position.
Vector3 Transform::TransformDirection(const Vector3& local) const {
    return rotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 vector = local;
    for (const Transform* t = this; t; t = t->parent_)
        vector = t->localRotation_ * Vector3::Scale(t->localScale_, vector);
    return vector;
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point: a half turn about the up axis through x = 1 takes x = 3 to
    // 1 - 2 = -1. The rotation below then turns the object by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (IsAlive(target)) LookAt(target->position(), worldUp);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A destroyed object stays out of every live tree: its memory goes with its old scene.
    if (IsDestroyed() || newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // a cycle would hang every walk up the tree
    if (newParent && !IsAlive(newParent)) return;
    // The world pose has to be read while the old parent is still linked; afterwards it would be
    // worked out from the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    ++parentChanges_;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
        // A world scale of 6 under a parent of scale 2 becomes 3. An axis on which the parent's
        // scale is zero becomes 0, so the world scale is not kept there.
        localScale_ = parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even when the local values stay the same, because the poses kept in this subtree came
    // from the old parent chain.
    Touch();
    GameObject* go = gameObject();
    // Only a new parent can change the scene; an object moved to the root stays in the scene it
    // was in.
    if (parent_ && parent_->gameObject()->scene() != go->scene())
        go->scene()->MoveObjectTo(go, parent_->gameObject()->scene());
    go->UpdateActiveInHierarchy();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current) {
        const std::size_t slash = nameOrPath.find('/', start);
        const std::string part =
            nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first live child of that name is taken for good: if a later part of the path is
        // missing below it, a sibling of the same name is not tried.
        for (Transform* child : current->children_)
            if (!child->IsDestroyed() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        if (!next || slash == std::string::npos) return const_cast<Transform*>(next);
        current = next;
        start = slash + 1;
    }
    return nullptr;
}

// Each child's whole subtree is searched before the next child, so a deep match under the first
// child wins over a direct second child. A destroyed child hides everything below it.
Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* child : children_) {
        if (child->IsDestroyed()) continue;
        if (child->gameObject()->name == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// Counts a transform as a child of itself, which SetParent's cycle check allows for.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = gameObject()->scene()->GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index counts the siblings without this one: moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A. Negative indices go first, too large ones last.
    std::erase(siblings, this);
    const std::size_t at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs its own copy. Destroyed children stay,
    // since SetParent refuses them.
    const auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

}  // namespace engine
