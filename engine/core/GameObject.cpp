/*
 * Keeps a scene object's component slots and its cached active flag, and tells the Scene about
 * changes to either. Attaching ties the component to its owner before the Scene hears of it, and
 * switching updates the flags down the subtree before the Scene is notified. Destroyed components
 * can stay in their slots, marked, so walks over the slots skip them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Scene::CreateGameObject(name); }

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    const bool now = activeSelf_ && !destroyed_ && (!parent || parent->activeInHierarchy_);
    // Children derive their flag from this one, so an unchanged result ends the walk here. Below a
    // child whose own activeSelf_ is false, switching the parent alters nothing.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Slot& s : slots_)
        if (s.component) s.component->objectActive_ = now;
    if (!transform_) return;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    GameObject* parent = ParentObject();
    bool parentActive = !parent || parent->activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent only activeSelf_ changes; the effective state stays false, so the
    // Scene is not told. The choice takes effect when the parent comes on and the refresh reaches
    // this object.
    if (parentActive) Scene::OnActiveChanged(this, active);
}

GameObject* GameObject::ParentObject() const {
    return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::CollectChildren(std::vector<const GameObject*>& out, bool includeInactive) const {
    if (destroyed_) return;
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(this);
    if (!transform_) return;
    for (Transform* child : transform_->children()) {
        const GameObject* o = child->gameObject();
        if (!includeInactive && !o->activeSelf_) continue;
        o->CollectChildren(out, includeInactive);
    }
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (const Slot& s : slots_)
        if (s.component && !s.component->destroyed_) out.push_back(s.component.get());
    return out;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->objectActive_ = activeInHierarchy_;
    if (destroyed_) {
        // Kept (as destroyed) so the pointer handed back stays valid until the object is reclaimed.
        Log::Error("GameObject", "AddComponent on destroyed object '" + name_ + "'");
        raw->destroyed_ = true;
        slots_.push_back({std::move(component), cloner});
        return raw;
    }
    slots_.push_back({std::move(component), cloner});
    Scene::OnComponentAttached(this, raw);
    return raw;
}

Component* GameObject::AttachTransform(std::unique_ptr<Transform> transform, Cloner cloner) {
    Transform* raw = transform.get();
    raw->gameObject_ = this;
    raw->objectActive_ = activeInHierarchy_;
    if (transform_) {
        raw->TakeHierarchyFrom(*transform_);
        for (Slot& s : slots_) {
            if (s.component.get() == transform_) {
                raw->order_ = transform_->order_;  // the replacement takes the old one's place
                Scene::UnregisterComponent(s.component.get());
                // The old transform is moved out before the slot is overwritten, as the assignment
                // would otherwise delete it.
                std::unique_ptr<Component> old = std::move(s.component);
                s.component = std::move(transform);
                s.cloner = cloner;
                transform_ = raw;
                // Kept (as destroyed) until the scene reclaims it: a pending Awake may still name it.
                old->destroyed_ = true;
                // push_back may reallocate slots_ and leave the reference s dangling, so the slot
                // is filled beforehand and the loop is left right after.
                slots_.push_back({std::move(old), nullptr});
                Scene::OnComponentAttached(this, raw);
                return raw;
            }
        }
    }
    transform_ = raw;
    // The front slot keeps the transform first even when other components were attached earlier.
    slots_.insert(slots_.begin(), Slot{std::move(transform), cloner});
    Scene::OnComponentAttached(this, raw);
    return raw;
}

RoutineHandle GameObject::StartRoutine(Routine routine) {
    if (destroyed_ || !activeInHierarchy()) {
        Log::Error("Routine", "cannot start a routine on '" + name_ + "': the object is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this, nullptr);
}

void GameObject::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void GameObject::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

void GameObject::ForEachComponent(const std::function<void(Component&)>& fn) const {
    // Indexes rather than iterators, because fn may attach components and reallocate slots_. The
    // size is read again each round, so components appended during the walk are visited too.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Component* c = slots_[i].component.get();
        if (c && !c->destroyed_) fn(*c);
    }
}

}  // namespace engine
