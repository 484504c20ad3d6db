/*
 * Keeps each pose local and works out world values on demand by recursing through parent_, so
 * moving a parent needs no update of its children. The world setters convert back into the
 * parent's space and store only local values. parent_ and the parent's children_ list describe the
 * same link from both ends, and SetParent and TakeHierarchyFrom change them together. Activation
 * changes caused by a new parent are passed on to Scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to exactly 360,
// which the last test turns into 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

// The copy starts without parent or children; sharing the links would leave it claiming children
// whose parent_ points at the original.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

// The world pose is read under the old parent, the links are changed, and only then is the local
// pose solved against the new one. Callbacks come last, so they see the finished hierarchy and
// pose.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refusing a cycle keeps the upward walks, such as root() and rotation(), finite. IsChildOf is
    // true for itself, so this also stops self-parenting.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform", "cannot parent '" + name() + "' under itself or its own child");
        return;
    }
    if (newParent && newParent->gameObject() && newParent->gameObject()->isDestroyed() &&
        !(gameObject() && gameObject()->isDestroyed())) {
        Log::Warning("Transform", "parenting '" + name() + "' under a destroyed object");
    }
    GameObject* object = gameObject();
    bool wasActive = object && object->activeInHierarchy();
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();

    Transform* oldParent = parent_;
    if (oldParent) oldParent->RemoveChild(this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (object) object->RefreshActiveInHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent axis gives 0
        // rather than infinity.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }

    bool isActive = object && object->activeInHierarchy();
    if (object && wasActive != isActive) Scene::OnActiveChanged(object, isActive);
    OnTransformParentChanged();
    if (oldParent) oldParent->OnTransformChildrenChanged();
    if (newParent) newParent->OnTransformChildrenChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation in the scene.
        auto roots = Scene::RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->transform() == this) return static_cast<int>(i);
        return 0;
    }
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    auto it = std::find(c.begin(), c.end(), this);
    if (it == c.end()) return;
    c.erase(it);
    // Clamped after the erase, when the list is one shorter: index 2 for A in [A, B, C] gives [B,
    // C, A].
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    parent_->OnTransformChildrenChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

// Walks one name per round: for "a/b" it finds child a, then looks for b among a's children. The
// first live match is taken with no backtracking, so a second child named a is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* found = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject() && !c->gameObject()->isDestroyed() && c->gameObject()->name() == part) {
                found = c;
                break;
            }
        t = found;
    }
    // An empty path never leaves this transform and yields null.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop runs over a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Puts this transform in old's place, keeping its slot among its siblings, and leaves old without
// links. No parent, children or activation callback is sent.
void Transform::TakeHierarchyFrom(Transform& old) {
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    for (Transform* c : children_) c->parent_ = this;
    old.parent_ = nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
void Transform::SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
void Transform::SetLocalScale(const glm::vec3& s) { localScale_ = s; }
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = EulerToQuat(d); }

// Scale applies first, then rotation, then translation: with no rotation, local x 1 under a parent
// at x 10 with scale 2 lands at 12.
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

// Multiplied per axis without regard to rotation, so it only approximates the world size under a
// rotated, unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the transform's own.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        localRotation_ = glm::normalize(localRotation_ * r);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 f = worldTarget - position();
    // A target closer than about 1e-6 gives no direction, so the rotation stays as it is.
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // worldUp along the view line gives a zero cross product; the X axis then stands in for it.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    SetRotation(glm::quat_cast(basis));
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    glm::quat qx = glm::angleAxis(d.x * kDegToRad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(d.y * kDegToRad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(d.z * kDegToRad, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int r, int c) { return m[c][r]; };  // glm is column-major
    // Clamped because rounding can push the entry just past 1, where asin returns NaN.
    float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // At x of 90 or 270 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes both: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

}  // namespace engine
