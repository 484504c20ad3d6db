/*
 * Owns the game objects and takes their components through awake, enable, start, the update
 * passes, disable and destruction. Activation goes through RunActivation, which makes the first
 * callbacks and lets Relist enter the component in the phase lists that the passes walk. While a
 * construction is open, activations wait in a queue, so a whole tree stands before its first
 * Awake. Destroy only queues; RunDestroyPhase later makes the callbacks and then frees the memory.
 * All of this shares one static state without locks, so the calls belong on one thread.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/core/ComponentPhaseList.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabAsset.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The object may be destroyed and freed before its time comes, so the id is checked before the
// pointer is used. The time is absolute, on the Time::timeAsDouble() clock.
struct DelayedDestroy {
    GameObject* object;
    int instanceId;
    double at;
};

struct SceneState {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; destroyed ones until reclaimed
    // Ids of living objects and components together; both draw from nextId, so one id never names
    // two things.
    std::unordered_set<int> alive;
    int nextId = 1;
    // Number of constructions now open; activations are queued while it is above zero.
    int construction = 0;
    std::vector<Component*> pendingActivation;
    std::vector<GameObject*> pendingDestroy;
    std::vector<Component*> pendingComponentDestroy;
    std::vector<DelayedDestroy> delayed;
    // Set when something was destroyed, so that a destroy phase without losses skips the scan over
    // all objects.
    bool needsReclaim = false;
    ComponentPhaseList starting;  // enabled, not yet started
    ComponentPhaseList fixedUpdate;
    ComponentPhaseList update;
    ComponentPhaseList lateUpdate;
};

// Component::listed_ bits: the three update phases use their Phase bit, Start this one.
constexpr std::uint8_t kStartListed = 8;

SceneState& S() {
    static SceneState state;
    return state;
}

// kStartListed is none of the three update bits and so reaches the default case, the start list.
ComponentPhaseList& PhaseList(std::uint8_t phase) {
    switch (phase) {
        case Component::kFixedUpdatePhase: return S().fixedUpdate;
        case Component::kUpdatePhase: return S().update;
        case Component::kLateUpdatePhase: return S().lateUpdate;
        default: return S().starting;
    }
}

// Objects made during a pass wait for the next frame: a walk stops at the first id not yet given.
std::uint64_t PassLimit() { return ComponentPhaseList::Key(S().nextId, 0); }

constexpr std::uint8_t kUpdatePhases[] = {Component::kFixedUpdatePhase, Component::kUpdatePhase,
                                          Component::kLateUpdatePhase};


template <class Fn>
void ForSubtree(GameObject* o, Fn&& fn) {
    // The children are read after fn has run on their parent, so a parent is handled first and
    // children that fn adds to it are visited too.
    fn(o);
    if (!o->transform()) return;
    auto children = o->transform()->children();  // callbacks may reparent
    for (Transform* c : children) ForSubtree(c->gameObject(), fn);
}

}  // namespace

// Ids start at 1, which leaves 0 free to mean "no id", and only grow; PassLimit depends on that to
// tell new objects from old ones.
int Scene::NextInstanceId() { return S().nextId++; }

void Scene::UnregisterComponent(Component* c) {
    // The id dies at once; tidying the slots is left to the next RunDestroyPhase.
    S().alive.erase(c->instanceId_);
    S().needsReclaim = true;
}

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = object.get();
    // Id and registration come before the first component, because Relist builds its keys from the
    // object's id.
    raw->instanceId_ = NextInstanceId();
    S().alive.insert(raw->instanceId_);
    S().objects.push_back(std::move(object));
    raw->AddComponent<Transform>();
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

// On an active object the component is activated at once, or queued during a construction. On an
// inactive one nothing runs yet; OnActiveChanged reaches the component when the object is switched
// on.
void Scene::OnComponentAttached(GameObject* object, Component* c) {
    c->instanceId_ = NextInstanceId();
    // An order of 0 counts as unset. The id takes its place, so such components of one object run
    // in the order they were attached.
    if (c->order_ == 0) c->order_ = c->instanceId_;
    S().alive.insert(c->instanceId_);
    if (object->activeInHierarchy()) {
        if (S().construction > 0)
            S().pendingActivation.push_back(c);
        else
            RunActivation(c);
    }
}

// Awake (first time) and OnEnable of a component whose object is active now.
void Scene::RunActivation(Component* c) {
    GameObject* o = c->gameObject();
    // A queued component may have been destroyed, or its object switched off, since it was queued.
    if (!o || c->destroyed_ || !o->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call, so that an activation triggered from inside Awake does not call it
        // again.
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have disabled or destroyed the component or switched its object off, so everything
    // is asked again. enabledCalled_ pairs each OnEnable with one OnDisable.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && o->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    Relist(c);
}

// Enters the component in the lists it qualifies for and is not in yet. The listed_ bits prevent
// double entries, so calling this again is harmless.
void Scene::Relist(Component* c) {
    GameObject* o = c->gameObject_;
    if (!o || c->destroyed_) return;
    const std::uint64_t key = ComponentPhaseList::Key(o->instanceId_, c->order_);
    // Until Start has run, the start list is the only one open to a component; that keeps Update
    // from coming before Start.
    if (!c->started_) {
        if (c->awoken_ && c->enabledCalled_ && !(c->listed_ & kStartListed)) {
            c->listed_ |= kStartListed;
            S().starting.Add(key, c);
        }
        return;
    }
    if (!c->enabled_ || !o->activeInHierarchy()) return;
    // Example: with the fixed and late bits in phases_ and the fixed bit already in listed_, only
    // the late list gets a new entry.
    for (std::uint8_t phase : kUpdatePhases) {
        if ((c->phases_ & phase) && !(c->listed_ & phase)) {
            c->listed_ |= phase;
            PhaseList(phase).Add(key, c);
        }
    }
}

// Has to run before the component is freed, since the lists hold plain pointers. The key must
// equal the one Relist used, so the object's id and order_ may not change while the component is
// listed.
void Scene::Unlist(Component* c) {
    if (!c->listed_ || !c->gameObject_) return;
    const std::uint64_t key = ComponentPhaseList::Key(c->gameObject_->instanceId_, c->order_);
    constexpr std::uint8_t kLists[] = {Component::kFixedUpdatePhase, Component::kUpdatePhase,
                                       Component::kLateUpdatePhase, kStartListed};
    for (std::uint8_t phase : kLists)
        if (c->listed_ & phase) PhaseList(phase).Remove(key, c);
    c->listed_ = 0;
}

void Scene::BeginConstruction() { S().construction++; }

// Only the outermost end runs the queue: with two constructions open, the first call takes the
// count from 2 to 1 and returns. A call with none open does nothing.
void Scene::EndConstruction() {
    if (S().construction <= 0) return;
    if (--S().construction > 0) return;
    std::vector<Component*> pending;
    // The queue is emptied before the callbacks run, because they may open constructions of their
    // own and queue more.
    pending.swap(S().pendingActivation);
    for (Component* c : pending) RunActivation(c);
}

void Scene::OnActiveChanged(GameObject* object, bool nowActive) {
    if (nowActive) {
        // Parents first; each object's components in order.
        ForSubtree(object, [&](GameObject* o) {
            // An object below that is itself switched off stays off, and so does everything under
            // it.
            if (!o->activeInHierarchy()) return;
            for (Component* c : o->Components()) {
                if (S().construction > 0)
                    S().pendingActivation.push_back(c);
                else
                    RunActivation(c);
            }
        });
    } else {
        ForSubtree(object, [&](GameObject* o) {
            // This leaves out the one object only; its children are still visited, and there
            // enabledCalled_ being false prevents a second OnDisable.
            if (o != object && !o->activeSelf()) return;  // was inactive already
            for (Component* c : o->Components()) {
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    c->OnDisable();
                }
            }
            // Switching an object off ends its routines for good, those of its components
            // included. Disabling a single component through SetComponentEnabled stops none.
            RoutineScheduler::StopAllOf(o);
        });
    }
}

// Makes the callbacks for a changed flag but does not store it: RunActivation reads enabled_, so
// the flag must be set before this call. On an inactive object nothing happens now; the flag
// counts when the object is activated.
void Scene::SetComponentEnabled(Component* c, bool enabled) {
    GameObject* o = c->gameObject();
    if (!o || c->destroyed_ || !o->activeInHierarchy()) return;
    if (enabled) {
        if (S().construction > 0)
            S().pendingActivation.push_back(c);
        else
            RunActivation(c);
    } else if (c->enabledCalled_) {
        // The phase lists are left alone here; the next walk drops the component by itself.
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

GameObject* Scene::Instantiate(const PrefabAsset* prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) {
        Log::Error("Scene", "Instantiate of a null prefab");
        return nullptr;
    }
    // Name and parent are set inside the construction, so Awake already finds the object in its
    // final place.
    BeginConstruction();
    GameObject* root = prefab->Build();
    if (root) {
        root->SetName(root->name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, worldPositionStays);
    } else {
        Log::Error("Scene", "prefab '" + prefab->path() + "' built nothing");
    }
    EndConstruction();
    return root;
}

GameObject* Scene::Instantiate(const PrefabAsset* prefab, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    if (!prefab) {
        Log::Error("Scene", "Instantiate of a null prefab");
        return nullptr;
    }
    BeginConstruction();
    GameObject* root = prefab->Build();
    if (root) {
        root->SetName(root->name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, false);
        // The pose is set after parenting, so that parenting cannot shift it, and before
        // EndConstruction, so that Awake already sees it.
        root->transform()->SetPositionAndRotation(position, rotation);
    }
    EndConstruction();
    return root;
}

// Copies one object, then its children by recursion, and records every original with its copy in
// the map. The caller must have opened a construction, or components would awake in a half-built
// tree.
GameObject* Scene::CloneTree(const GameObject* original, Transform* parent, CloneMap& map) {
    GameObject* copy = CreateGameObject(original->name(), parent);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->activeSelf_ = original->activeSelf_;
    // activeSelf_ was written directly, so the derived state is refreshed by hand before
    // components are attached; OnComponentAttached decides by it.
    copy->RefreshActiveInHierarchy();
    map.Add(original, copy);
    for (const GameObject::Slot& slot : original->slots_) {
        const Component* c = slot.component.get();
        if (!c || c->destroyed_) continue;
        if (c == original->transform_) {
            Transform* t = copy->transform_;
            // The copy already has a plain Transform from CreateGameObject. A derived transform
            // has to replace it with a clone of its own type; for a plain one the local pose is
            // enough.
            if (slot.cloner && typeid(*c) != typeid(Transform)) {
                std::unique_ptr<Component> cloned = slot.cloner(*c);
                auto* ct = static_cast<Transform*>(cloned.release());
                copy->AttachTransform(std::unique_ptr<Transform>(ct), slot.cloner);
                t = ct;
            } else {
                t->localPosition_ = original->transform_->localPosition_;
                t->localRotation_ = original->transform_->localRotation_;
                t->localScale_ = original->transform_->localScale_;
            }
            map.Add(c, t);
            continue;
        }
        // A component without a cloner is missing from the copy, but the rest of the tree is still
        // copied.
        if (!slot.cloner) {
            Log::Error("Scene", "component on '" + original->name() + "' cannot be copied (not copyable)");
            continue;
        }
        Component* cc = copy->Attach(slot.cloner(*c), slot.cloner);
        map.Add(c, cc);
    }
    for (Transform* child : original->transform_->children()) {
        if (child->gameObject()->destroyed_) continue;
        CloneTree(child->gameObject(), copy->transform_, map);
    }
    return copy;
}

GameObject* Scene::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->destroyed_) {
        Log::Error("Scene", "Instantiate of a null or destroyed object");
        return nullptr;
    }
    BeginConstruction();
    CloneMap map;
    // Built as a root whatever the original's parent is. If no parent is given, the copied local
    // pose stays as it is and now counts from the root.
    GameObject* root = CloneTree(original, nullptr, map);
    root->SetName(original->name() + "(Clone)");
    // Runs after the whole tree is copied, so each component gets a complete map, including
    // objects copied after its own.
    for (auto& [from, to] : map.components) to->OnCloned(map);
    if (parent) {
        if (worldPositionStays) {
            // The copy keeps the original's world pose.
            root->transform()->SetPosition(original->transform()->position());
            root->transform()->SetRotation(original->transform()->rotation());
        }
        root->transform()->SetParent(parent, worldPositionStays);
    }
    EndConstruction();
    return root;
}

// The object stays alive and active until RunDestroyPhase, so the code that asked may go on using
// it for now.
void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0.0f) {
        // At time 10.0 a delay of 2.5 gives 12.5, and the first destroy phase at or after that
        // carries it out. The object is not marked as pending, so a plain Destroy may still come
        // first.
        S().delayed.push_back({object, object->instanceId_, Time::timeAsDouble() + delay});
        return;
    }
    if (object->pendingDestroy_) return;
    // The whole subtree is marked, so a later Destroy of a child adds no second entry. Only the
    // top is queued, as DestroyImmediate walks the subtree itself.
    ForSubtree(object, [](GameObject* o) { o->pendingDestroy_ = true; });
    S().pendingDestroy.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_ || component->pendingDestroy_) return;
    if (component->gameObject() && component == component->gameObject()->transform()) {
        Log::Error("Scene", "a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    component->pendingDestroy_ = true;
    S().pendingComponentDestroy.push_back(component);
}

// "Immediate" covers the callbacks and the alive state; the memory stays until the reclaim in
// RunDestroyPhase, so a component may still return from its own method afterwards.
void Scene::DestroyImmediate(Component* c) {
    if (!c || c->destroyed_) return;
    GameObject* o = c->gameObject();
    if (o && c == o->transform() && !o->destroyed_) {
        Log::Error("Scene", "a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    // OnDisable comes before OnDestroy, and only where OnEnable was called; likewise a component
    // that never awoke gets no OnDestroy.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    RoutineScheduler::StopAllOf(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    RoutineScheduler::StopAllOf(c);  // also those that OnDestroy started
    S().alive.erase(c->instanceId_);
    S().needsReclaim = true;
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Switching off first gives the whole subtree its OnDisable before the first OnDestroy runs.
    if (object->activeInHierarchy()) OnActiveChanged(object, false);
    // Collected before any OnDestroy runs, because those callbacks may change the hierarchy.
    std::vector<GameObject*> subtree;
    ForSubtree(object, [&](GameObject* o) { subtree.push_back(o); });
    for (GameObject* o : subtree) {
        RoutineScheduler::StopAllOf(o);
        for (Component* c : o->Components()) {
            RoutineScheduler::StopAllOf(c);
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
            S().alive.erase(c->instanceId_);
        }
        o->destroyed_ = true;
        o->RefreshActiveInHierarchy();
        RoutineScheduler::StopAllOf(o);  // also those that OnDestroy started
        S().alive.erase(o->instanceId_);
    }
    // Only the top object is unlinked; links inside the subtree can stay, as all of it is
    // destroyed. A parent that is itself destroyed is not notified.
    if (Transform* t = object->transform()) {
        if (Transform* p = t->parent_) {
            p->RemoveChild(t);
            t->parent_ = nullptr;
            if (!p->gameObject()->destroyed_) p->OnTransformChildrenChanged();
        }
    }
    S().needsReclaim = true;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // One scene: the mark is kept for code that asks, nothing is ever unloaded.
    if (object->transform() && object->transform()->parent()) object->transform()->SetParent(nullptr, true);
    object->dontDestroyOnLoad_ = true;
}

// Turns false on destruction, which is earlier than the memory is freed, and works for object and
// component ids alike.
bool Scene::IsAlive(int instanceId) { return instanceId != 0 && S().alive.count(instanceId) != 0; }

GameObject* Scene::Find(const std::string& name) {
    std::size_t slash = name.find('/');
    if (slash != std::string::npos) {
        // "Root/Child/Leaf": a root object, then the path below it; leading '/' names a root.
        std::size_t start = slash == 0 ? 1 : 0;
        std::size_t end = name.find('/', start);
        // "A/B/C" gives the root "A" and the rest "B/C". For "/A" no second slash is found; the
        // count is then far too large, substr stops at the end of the name, and the empty rest
        // returns the root itself.
        std::string rootName = name.substr(start, end - start);
        std::string rest = end == std::string::npos ? std::string() : name.substr(end + 1);
        // Several roots may share a name, so a root without the wanted path does not end the
        // search.
        for (GameObject* root : RootObjects()) {
            if (root->name_ != rootName || !root->activeInHierarchy()) continue;
            if (rest.empty()) return root;
            Transform* t = root->transform_->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    // A name without a slash matches at any depth; the oldest active object wins.
    for (auto& o : S().objects)
        if (o && !o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindByInstanceId(int instanceId) {
    // Rejects dead ids before the linear scan. The id of a living component passes here but
    // matches no object, so the result is null.
    if (!IsAlive(instanceId)) return nullptr;
    for (auto& o : S().objects)
        if (o && o->instanceId_ == instanceId && !o->destroyed_) return o.get();
    return nullptr;
}

// The result is a separate list, so Clear can destroy the roots while it goes through them.
std::vector<GameObject*> Scene::RootObjects() {
    std::vector<GameObject*> out;
    for (auto& o : S().objects)
        if (o && !o->destroyed_ && o->transform_ && !o->transform_->parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::AllObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    // Hierarchy order: roots in creation order, each depth first.
    for (GameObject* root : RootObjects()) {
        ForSubtree(root, [&](GameObject* o) {
            if (!o->destroyed_ && (includeInactive || o->activeInHierarchy())) out.push_back(o);
        });
    }
    return out;
}

std::size_t Scene::objectCount() {
    std::size_t n = 0;
    // Objects that are only queued for destruction still count.
    for (auto& o : S().objects)
        if (o && !o->destroyed_) ++n;
    return n;
}

void Scene::SendTriggerEnter(GameObject* self, GameObject* other) {
    if (!self || self->destroyed_ || !self->activeInHierarchy()) return;
    self->ForEachComponent([&](Component& c) {
        // The enabled flag is not asked: a disabled component that has awoken still gets the
        // event.
        if (c.awoken_) c.OnTriggerEnter(other);
    });
}

// A walk over the components of one phase, in scene order; those that stopped qualifying since
// the last walk (disabled, switched off, destroyed) drop out and come back through Relist.
template <class Call>
void Scene::RunPhase(std::uint8_t phase, Call&& call) {
    PhaseList(phase).Walk(PassLimit(), [&](Component* c) {
        if (c->destroyed_ || !c->enabled_ || !c->objectActive_) {
            // The bit must go together with the entry; if it stayed set, Relist would take the
            // component for listed and never add it again.
            c->listed_ = static_cast<std::uint8_t>(c->listed_ & ~phase);
            return false;
        }
        call(c);
        return true;
    });
}

void Scene::RunStartPhase() {
    if (S().construction == 0 && !S().pendingActivation.empty()) {
        std::vector<Component*> pending;
        pending.swap(S().pendingActivation);
        for (Component* c : pending) RunActivation(c);
    }
    S().starting.Walk(PassLimit(), [](Component* c) {
        // Every entry visited leaves the start list, whether Start runs or not. A component
        // disabled before its Start returns through RunActivation and Relist when it is enabled
        // again.
        c->listed_ = static_cast<std::uint8_t>(c->listed_ & ~kStartListed);
        if (c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) return false;
        if (c->awoken_ && c->enabledCalled_ && !c->started_) {
            // Set before Start, so a Relist from inside it already leads to the update lists. The
            // one afterwards makes the component ready for the passes that follow.
            c->started_ = true;
            c->Start();
            Relist(c);
        }
        return false;
    });
}

void Scene::RunFixedUpdate() {
    // The update lists hold only components that have had their Start, so the three passes need no
    // check for it.
    RunPhase(Component::kFixedUpdatePhase, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunPhase(Component::kUpdatePhase, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
    RunPhase(Component::kLateUpdatePhase, [](Component* c) { c->LateUpdate(); });
}

// First moves due delayed requests to the queue, then works the queues off, then frees the dead.
// It must not be called from a component's callback, since it may free objects that callers
// further up still use.
void Scene::RunDestroyPhase() {
    SceneState& s = S();
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < s.delayed.size();) {
        DelayedDestroy d = s.delayed[i];
        if (now >= d.at) {
            // Erasing moves the next entry to index i, so the index advances only when an entry
            // stays.
            s.delayed.erase(s.delayed.begin() + static_cast<std::ptrdiff_t>(i));
            if (IsAlive(d.instanceId)) Destroy(d.object);
        } else {
            ++i;
        }
    }
    // An object may be queued and also die with its parent. The second DestroyImmediate then
    // returns at destroyed_, which can still be read because nothing is freed until this loop
    // ends.
    while (!s.pendingComponentDestroy.empty() || !s.pendingDestroy.empty()) {
        std::vector<Component*> comps;
        comps.swap(s.pendingComponentDestroy);
        for (Component* c : comps) DestroyImmediate(c);
        std::vector<GameObject*> objs;
        objs.swap(s.pendingDestroy);
        for (GameObject* o : objs) DestroyImmediate(o);  // OnDestroy may destroy more: loop
    }
    if (!s.needsReclaim) return;
    s.needsReclaim = false;
    for (auto& o : s.objects) {
        if (!o) continue;
        if (o->destroyed_) {
            // Entries leave the phase lists while their components still exist; afterwards a walk
            // would meet freed memory.
            for (GameObject::Slot& slot : o->slots_)
                if (slot.component) Unlist(slot.component.get());
            o.reset();
            continue;
        }
        // A living object loses only its destroyed components and empty slots.
        std::erase_if(o->slots_, [](const GameObject::Slot& slot) {
            if (slot.component && !slot.component->destroyed_) return false;
            if (slot.component) Unlist(slot.component.get());
            return true;
        });
    }
    // The remaining objects keep their creation order, which Find and RootObjects depend on.
    std::erase_if(s.objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Goes through a list made beforehand: objects created by a callback are not told, and
    // destroyed ones can still be visited because their memory waits for the reclaim.
    for (GameObject* o : AllObjects(false))
        o->ForEachComponent([&](Component& c) {
            if (c.awoken_) c.OnApplicationPause(paused);
        });
}

void Scene::BroadcastApplicationFocus(bool focused) {
    for (GameObject* o : AllObjects(false))
        o->ForEachComponent([&](Component& c) {
            if (c.awoken_) c.OnApplicationFocus(focused);
        });
}

void Scene::BroadcastApplicationQuit() {
    for (GameObject* o : AllObjects(false))
        o->ForEachComponent([&](Component& c) {
            if (c.awoken_) c.OnApplicationQuit();
        });
}

// Roots go through the normal destruction, so their components still get OnDisable and OnDestroy
// before the state is emptied.
void Scene::Clear() {
    SceneState& s = S();
    for (GameObject* root : RootObjects()) DestroyImmediate(root);
    s.pendingDestroy.clear();
    s.pendingComponentDestroy.clear();
    s.delayed.clear();
    // These queues hold plain pointers to objects and components that are about to be freed.
    s.pendingActivation.clear();
    s.construction = 0;
    s.needsReclaim = true;
    RunDestroyPhase();
    s.objects.clear();
    // nextId is not reset, so an id kept from before the clear does not match a newer object.
    s.alive.clear();
    s.starting.Clear();
    s.fixedUpdate.Clear();
    s.update.Clear();
    s.lateUpdate.Clear();
}

}  // namespace engine
