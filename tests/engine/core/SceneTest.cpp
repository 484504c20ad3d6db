/*
 * Checks how the scene creates, switches, walks, copies and destroys objects, largely by comparing
 * a recorded list of lifecycle callbacks with the expected one. Recorder components append their
 * label and the callback's name to a global list; Take returns that list and empties it, so a
 * comparison covers what happened since the previous one. Tick runs one whole engine frame, by
 * default as long as one fixed step. The fixture resets the engine before and after a test and
 * clears Resources afterwards, because both outlive a single test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// One list for all recorders, so that the order between callbacks of different objects can be
// checked too.
std::vector<std::string> g_events;

class Recorder : public Component {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before the caller can set a
    // label, so they are logged under "r". Inside a construction scope they come later and carry
    // the label set by then.
    std::string label = "r";
    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void Start() override { g_events.push_back(label + ".Start"); }
    void FixedUpdate() override { g_events.push_back(label + ".FixedUpdate"); }
    void Update() override { g_events.push_back(label + ".Update"); }
    void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().ResetState();
        // Equal to the default of Tick, so a plain tick makes one FixedUpdate. The value is exact
        // in binary, so no remainder builds up over many frames.
        Time::SetFixedDeltaTime(1.0f / 64.0f);
        g_events.clear();
    }
    void TearDown() override {
        Engine::Instance().ResetState();
        Resources::Clear();
    }
    static std::vector<std::string> Take() {
        auto e = g_events;
        g_events.clear();
        return e;
    }
    static void Tick(float dt = 1.0f / 64.0f) { Engine::Instance().Tick(dt); }
};

using Events = std::vector<std::string>;

TEST_F(SceneTest, LifecycleOrderAcrossFrames) {
    GameObject* go = Scene::CreateGameObject("hero");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    // Start is held back until the first frame, where it comes ahead of the first FixedUpdate.
    Tick();
    EXPECT_EQ(Take(), (Events{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    Tick();
    EXPECT_EQ(Take(), (Events{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    // The switch calls OnDisable or OnEnable at once rather than in the next frame. Switching back
    // on repeats neither Awake nor Start.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
    Tick();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Events{"r.OnEnable"}));

    ObjectRef<GameObject> ref(go);
    Scene::Destroy(go);
    // The pointer can still be read here because the removal waits for the end of the frame. After
    // the tick only the reference may be asked.
    EXPECT_TRUE(go->isDestroyed());
    EXPECT_TRUE(ref);  // lives until the end of the frame
    Tick();
    // A marked object still goes through one full frame of updates before its last two callbacks.
    EXPECT_EQ(Take(), (Events{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Scene::objectCount(), 0u);
}

TEST_F(SceneTest, DeactivatingParentDisablesChildrenAndStopsTheirRoutines) {
    GameObject* parent = Scene::CreateGameObject("parent");
    GameObject* child = Scene::CreateGameObject("child", parent->transform());
    GameObject* grandchild = Scene::CreateGameObject("grandchild", child->transform());
    auto* pc = parent->AddComponent<Recorder>();
    pc->label = "p";
    auto* cc = child->AddComponent<Recorder>();
    cc->label = "c";
    auto* gc = grandchild->AddComponent<Recorder>();
    gc->label = "g";
    Tick();
    // Discards the entries so far, among them the Awake calls logged before the labels were set.
    Take();

    int ticks = 0;
    auto counter = [](int* n) -> Routine {
        while (true) {
            ++*n;
            co_await NextFrame{};
        }
    };
    RoutineHandle h = cc->StartRoutine(counter(&ticks));
    EXPECT_TRUE(RoutineScheduler::IsRunning(h));
    EXPECT_EQ(ticks, 1);

    // The child's own switch stays on: activeSelf tells of that switch alone, activeInHierarchy
    // also takes in the ancestors. The inherited state is enough to end the child's routine.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    Tick();
    EXPECT_TRUE(Take().empty());
    // The 1 is the step taken inside StartRoutine; nothing has been added since.
    EXPECT_EQ(ticks, 1);

    // A routine cannot start on an inactive object.
    EXPECT_FALSE(cc->StartRoutine(counter(&ticks)).valid());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"p.OnEnable", "c.OnEnable", "g.OnEnable"}));  // no second Awake
    Tick();
    // A phase covers the three objects before the next phase begins, and Start is not repeated
    // after the reactivation.
    EXPECT_EQ(Take(), (Events{"p.FixedUpdate", "c.FixedUpdate", "g.FixedUpdate", "p.Update", "c.Update",
                              "g.Update", "p.LateUpdate", "c.LateUpdate", "g.LateUpdate"}));
}

TEST_F(SceneTest, AwakeWaitsForActivation) {
    GameObject* parent = Scene::CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = Scene::CreateGameObject("child", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    Tick();
    EXPECT_TRUE(Take().empty());
    // The child's own switch was on all along. It gets its Awake once the last inactive ancestor
    // is switched on, and its Start in the frame after that.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    Tick();
    EXPECT_EQ(Take().front(), "r.Start");
}

// Routines started from OnDisable or OnDestroy while the object is being destroyed end with it.
int g_lateTicks = 0;
// Has no end of its own, so if it outlived its object the counter would go on rising.
Routine CountLateTicks() {
    while (true) {
        ++g_lateTicks;
        co_await NextFrame{};
    }
}
// The flag picks the one callback that starts the routine; the other then does nothing.
struct StartsInItsCallbacks : Component {
    bool inDisable = false;
    void OnDisable() override {
        if (inDisable) StartRoutine(CountLateTicks());
    }
    void OnDestroy() override {
        if (!inDisable) StartRoutine(CountLateTicks());
    }
};

TEST_F(SceneTest, RoutinesStartedWhileBeingDestroyedEndWithTheObject) {
    const char* ways[] = {"Destroy", "DestroyImmediate", "DestroyComponent", "DestroyParent"};
    for (bool inDisable : {false, true}) {
        for (const char* way : ways) {
            // Two callbacks and four ways of destruction make eight runs. The trace names the run
            // in a failure message, and the reset gives it a scene of its own.
            SCOPED_TRACE(std::string(way) + (inDisable ? " OnDisable" : " OnDestroy"));
            Engine::Instance().ResetState();
            GameObject* parent = Scene::CreateGameObject("parent");
            GameObject* o = Scene::CreateGameObject("o", parent->transform());
            auto* c = o->AddComponent<StartsInItsCallbacks>();
            c->inDisable = inDisable;
            Tick();
            const std::string w = way;
            if (w == "Destroy") Scene::Destroy(o);
            if (w == "DestroyImmediate") Scene::DestroyImmediate(o);
            // This takes away the component alone and leaves its object in the scene; the routine
            // still has to go.
            if (w == "DestroyComponent") Scene::Destroy(c);
            if (w == "DestroyParent") Scene::Destroy(parent);
            Tick();
            // Zeroed after the tick that carries out a deferred destruction. The first step of a
            // routine runs inside StartRoutine and counts legitimately, so what matters is whether
            // later frames add to it.
            g_lateTicks = 0;
            Tick();
            Tick();
            EXPECT_EQ(g_lateTicks, 0);
            EXPECT_EQ(RoutineScheduler::Count(), 0u);
        }
    }
}

TEST_F(SceneTest, DestroyImmediateRunsCallbacksAtOnce) {
    GameObject* parent = Scene::CreateGameObject("parent");
    GameObject* child = Scene::CreateGameObject("child", parent->transform());
    parent->AddComponent<Recorder>()->label = "p";
    child->AddComponent<Recorder>()->label = "c";
    Take();
    ObjectRef<GameObject> childRef(child);
    Scene::DestroyImmediate(parent);
    // The tree is switched off as a whole, parent first, before the first OnDestroy runs. No frame
    // has passed, so there is no Start, yet OnDisable comes all the same because OnEnable did.
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Scene::Find("child"), nullptr);
    Tick();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneTest, DelayedDestroyUsesScaledTime) {
    GameObject* go = Scene::CreateGameObject("temp");
    ObjectRef<GameObject> ref(go);
    // Fifteen ticks make 15/64, just short of the delay. The sixteenth reaches it, and the object
    // is gone by the end of that very frame.
    Scene::Destroy(go, 0.25f);
    for (int i = 0; i < 15; ++i) Tick();
    EXPECT_TRUE(ref);
    Tick();  // 16 / 64 = 0.25
    EXPECT_FALSE(ref);
}

struct Weapon : Component {
    int damage = 0;
    // Starts at -1 so that an Awake that has not run can be told from one that saw a damage of 0.
    int damageSeenInAwake = -1;
    GameObject* muzzle = nullptr;
    void Awake() override { damageSeenInAwake = damage; }
    // A copied field would still point at the muzzle of the source, so it is exchanged here for
    // the matching object in the copy.
    void OnCloned(const CloneMap& map) override { muzzle = map.Map(muzzle); }
};

TEST_F(SceneTest, PrefabFactoryFieldsAreSetBeforeAwake) {
    Resources::RegisterPrefab("Prefabs/Weapons/Gun_{0}", [] {
        GameObject* root = Scene::CreateGameObject("Gun");
        GameObject* muzzle = Scene::CreateGameObject("Muzzle", root->transform());
        auto* w = root->AddComponent<Weapon>();
        // Awake waits until the factory is done, so fields set after AddComponent are in place
        // when it runs, which damageSeenInAwake records.
        w->damage = 7;
        w->muzzle = muzzle;
        return root;
    });
    // An unknown path gives null and Instantiate answers null with null, so a missing prefab
    // passes through both calls without a failure.
    EXPECT_EQ(Resources::Load("Prefabs/Weapons/Missing"), nullptr);
    // The cast selects the prefab overload, as Instantiate also accepts game objects.
    EXPECT_EQ(Scene::Instantiate(static_cast<const PrefabAsset*>(nullptr)), nullptr);

    GameObject* holder = Scene::CreateGameObject("holder");
    holder->transform()->SetPosition({10, 0, 0});
    GameObject* gun = Scene::Instantiate(Resources::Load("Prefabs/Weapons/Gun_{0}"), holder->transform());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->name(), "Gun(Clone)");
    EXPECT_EQ(gun->transform()->parent(), holder->transform());
    // The instance sits at local zero under its parent, so its world position equals the holder's.
    EXPECT_EQ(gun->transform()->position(), glm::vec3(10, 0, 0));
    auto* w = gun->GetComponent<Weapon>();
    EXPECT_EQ(w->damageSeenInAwake, 7);

    // Cloning an object copies components and points references into the copy.
    GameObject* copy = Scene::Instantiate(gun);
    auto* cw = copy->GetComponent<Weapon>();
    ASSERT_NE(cw, nullptr);
    EXPECT_NE(cw, w);
    EXPECT_EQ(cw->damage, 7);
    EXPECT_EQ(cw->damageSeenInAwake, 7);
    ASSERT_NE(cw->muzzle, nullptr);
    // Checked from two sides: the pointer leads to a child of the copy, and a search by name in
    // the copy ends at the same object.
    EXPECT_EQ(cw->muzzle->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->transform()->Find("Muzzle"), cw->muzzle->transform());
}

// Only declared at this point, so PointsAtLater calls Map with a type whose base class the
// compiler does not know yet. Map therefore cannot count on a static conversion to Component
// there.
struct DefinedLater;
struct PointsAtLater : Component {
    DefinedLater* inside = nullptr;
    DefinedLater* outside = nullptr;
    void OnCloned(const CloneMap& map) override {  // DefinedLater is still incomplete here
        inside = map.Map(inside);
        outside = map.Map(outside);
    }
};
struct DefinedLater : Component {
    int value = 1;
};

TEST_F(SceneTest, CloneRemapsOnlyReferencesIntoTheCopiedTree) {
    GameObject* root = Scene::CreateGameObject("root");
    GameObject* child = Scene::CreateGameObject("child", root->transform());
    GameObject* elsewhere = Scene::CreateGameObject("elsewhere");
    auto* pointer = root->AddComponent<PointsAtLater>();
    pointer->inside = child->AddComponent<DefinedLater>();
    pointer->outside = elsewhere->AddComponent<DefinedLater>();
    GameObject* copy = Scene::Instantiate(root);
    auto* cp = copy->GetComponent<PointsAtLater>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->inside, copy->transform()->GetChild(0)->gameObject()->GetComponent<DefinedLater>());
    EXPECT_NE(cp->inside, pointer->inside);
    // Map hands back a pointer unchanged if its target was not copied along, so original and copy
    // share the object elsewhere.
    EXPECT_EQ(cp->outside, pointer->outside);
}

TEST_F(SceneTest, FindAndHierarchyOrder) {
    GameObject* a = Scene::CreateGameObject("a");
    GameObject* b = Scene::CreateGameObject("b", a->transform());
    GameObject* c = Scene::CreateGameObject("c", a->transform());
    GameObject* d = Scene::CreateGameObject("d", b->transform());
    for (GameObject* o : {a, b, c, d}) o->AddComponent<Recorder>()->label = o->name();
    c->SetActive(false);
    auto labels = [](const std::vector<Recorder*>& v) {
        std::vector<std::string> out;
        for (auto* r : v) out.push_back(r->label);
        return out;
    };
    // The walk goes depth first: d, a child of b, comes before c, the sibling of b. Passing true
    // takes in inactive objects too.
    EXPECT_EQ(labels(a->GetComponentsInChildren<Recorder>()), (Events{"a", "b", "d"}));
    EXPECT_EQ(labels(a->GetComponentsInChildren<Recorder>(true)), (Events{"a", "b", "d", "c"}));
    EXPECT_EQ(labels(Scene::FindObjectsOfType<Recorder>()), (Events{"a", "b", "d"}));
    EXPECT_EQ(Scene::FindObjectOfType<Weapon>(), nullptr);
    // The search begins at the object itself, so d finds its own recorder before those of its
    // parents.
    EXPECT_EQ(d->GetComponentInParent<Recorder>()->label, "d");
    // A path given to a transform starts at its children, so a itself is not named. Scene::Find
    // starts at the root objects instead and allows a leading slash.
    EXPECT_EQ(a->transform()->Find("b/d"), d->transform());
    EXPECT_EQ(Scene::Find("c"), nullptr);  // inactive
    EXPECT_EQ(Scene::Find("a/b/d"), d);
    EXPECT_EQ(Scene::Find("/a"), a);
    EXPECT_EQ(Scene::Find("b/d"), nullptr);  // b is no root
    EXPECT_EQ(Scene::Find("a/c"), nullptr);

    // Moving c to the front pushes b from index 0 to 1.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // No cycles.
    a->transform()->SetParent(d->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(SceneTest, TransformWorldPose) {
    GameObject* p = Scene::CreateGameObject("p");
    GameObject* c = Scene::CreateGameObject("c", p->transform());
    p->transform()->SetLocalPosition({1, 2, 3});
    p->transform()->SetLocalEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetLocalPosition({0, 0, 1});
    // The parent's scale applies first, then its rotation, then its position: (0, 0, 1) becomes
    // (0, 0, 2), then (2, 0, 0), and with (1, 2, 3) added it ends at (3, 2, 3).
    glm::vec3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 3.0f, 1e-5f);  // +Z forward turned 90 degrees about Y is +X
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    EXPECT_NEAR(w.z, 3.0f, 1e-5f);
    EXPECT_NEAR(c->transform()->lossyScale().x, 2.0f, 1e-6f);

    // Passing true keeps the world pose. With no parent left, the local values have to take over
    // what the parent contributed: the offset, the turn of 90 degrees and the scale of 2.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->localPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(c->transform()->localScale().x, 2.0f, 1e-5f);

    // Three different angles make a mix-up of axes visible. They stay away from 90 degrees, where
    // the Euler angles of a rotation are no longer unique.
    glm::vec3 e = Transform::QuatToEuler(Transform::EulerToQuat({30, 45, 60}));
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.y, 45.0f, 1e-3f);
    EXPECT_NEAR(e.z, 60.0f, 1e-3f);
}

TEST_F(SceneTest, TransformSubclassReplacesTransform) {
    struct Rect : Transform {
        float width = 100;
    };
    GameObject* p = Scene::CreateGameObject("p");
    GameObject* c = Scene::CreateGameObject("c", p->transform());
    c->transform()->SetLocalPosition({5, 0, 0});
    // The new component takes the place of the existing transform instead of joining it, and
    // inherits its parent, its slot among the children and its local position. A pointer to the
    // old transform is of no use after this line, so the checks fetch it again.
    Rect* r = c->AddComponent<Rect>();
    EXPECT_EQ(c->transform(), r);
    EXPECT_EQ(r->parent(), p->transform());
    EXPECT_EQ(p->transform()->GetChild(0), r);
    EXPECT_EQ(r->localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(c->GetComponent<Transform>(), r);
    EXPECT_EQ(c->GetComponents<Transform>().size(), 1u);
}

// A prefab factory (a construction scope) that gives its objects a Transform subclass: the replaced
// Transform, still waiting for its Awake, is never touched once replaced.
TEST_F(SceneTest, TransformSubclassInsideAPrefabFactory) {
    struct Rect : Transform {
        // A count of 1 shows that the swap neither loses the Awake call nor doubles it.
        int awakes = 0;
        void Awake() override { ++awakes; }
    };
    Resources::RegisterPrefab("Prefabs/Test/RectTree", [] {
        GameObject* root = Scene::CreateGameObject("Root");
        root->AddComponent<Rect>();
        // The parent's transform is fetched after the swap above, so the child is attached to the
        // Rect.
        GameObject* child = Scene::CreateGameObject("Child", root->transform());
        child->AddComponent<Rect>();
        child->AddComponent<Recorder>()->label = "child";
        return root;
    });
    GameObject* root = Scene::Instantiate(Resources::Load("Prefabs/Test/RectTree"));
    ASSERT_NE(root, nullptr);
    auto* rootRect = dynamic_cast<Rect*>(root->transform());
    ASSERT_NE(rootRect, nullptr);
    ASSERT_EQ(rootRect->childCount(), 1);
    auto* childRect = dynamic_cast<Rect*>(rootRect->GetChild(0));
    ASSERT_NE(childRect, nullptr);
    EXPECT_EQ(rootRect->awakes, 1);
    EXPECT_EQ(childRect->awakes, 1);
    // Awake has run by the time Instantiate returns, and with the label from the factory, hence
    // "child" and not "r".
    EXPECT_EQ(g_events, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    // The Rect and the Recorder; a leftover plain Transform would make three.
    EXPECT_EQ(childRect->gameObject()->Components().size(), 2u);
    Engine::Instance().Tick(1.0f / 64.0f);
    EXPECT_EQ(childRect->gameObject()->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(childRect->gameObject()->GetComponent<Transform>(), childRect);
}

TEST_F(SceneTest, ApplicationEventsAndTriggers) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
        void OnTriggerEnter(GameObject* other) override { seen.push_back("trigger:" + other->name()); }
    };
    GameObject* a = Scene::CreateGameObject("a");
    GameObject* b = Scene::CreateGameObject("b");
    auto* l = a->AddComponent<Listener>();
    // The broadcasts reach the listener within the call, with no tick in between.
    Scene::BroadcastApplicationPause(true);
    Scene::BroadcastApplicationFocus(false);
    // The first object receives the callback and the second is passed to it, so a notes
    // "trigger:b".
    Scene::SendTriggerEnter(a, b);
    Scene::BroadcastApplicationQuit();
    EXPECT_EQ(l->seen, (Events{"pause", "blur", "trigger:b", "quit"}));
}

// The update phases keep the scene order (objects by creation, components by attachment) whatever
// was switched, re-parented or added since, and a class is called in the phases it declares,
// private overrides included.
TEST_F(SceneTest, PhasesKeepSceneOrderThroughSwitchesAndReparenting) {
    struct OnlyLate : Component {
        std::string label;

    private:
        // Access is checked against the type through which a call is made, so a call through the
        // base class still reaches this private override.
        void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
    };
    // The empty overrides silence two phases, so b1 shows up in Update alone.
    struct UpdateOnly : Recorder {
        void FixedUpdate() override {}
        void LateUpdate() override {}
    };
    GameObject* a = Scene::CreateGameObject("a");
    GameObject* b = Scene::CreateGameObject("b");
    GameObject* c = Scene::CreateGameObject("c", a->transform());
    // Components are attached in a mixed order, c first. The expected order goes by the creation
    // of the object and then by attachment within it: a1, a2, b1, c1, c2.
    c->AddComponent<Recorder>()->label = "c1";
    b->AddComponent<UpdateOnly>()->label = "b1";
    a->AddComponent<OnlyLate>()->label = "a1";
    a->AddComponent<Recorder>()->label = "a2";
    c->AddComponent<Recorder>()->label = "c2";
    Tick();
    Take();

    // Off and on again, moved under another parent and back: none of it changes the order.
    c->SetActive(false);
    Tick();
    c->transform()->SetParent(b->transform());
    c->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    b->transform()->SetParent(a->transform());
    // Drops the enable and disable entries, as the comparison below is about the update phases.
    Take();
    Tick();
    EXPECT_EQ(Take(), (Events{"a2.FixedUpdate", "c1.FixedUpdate", "c2.FixedUpdate", "a2.Update", "b1.Update",
                              "c1.Update", "c2.Update", "a1.LateUpdate", "a2.LateUpdate", "c1.LateUpdate",
                              "c2.LateUpdate"}));

    // On a this finds a2, because a1 is an OnlyLate and no Recorder; on c the first recorder is
    // c1. Both have a component beside them that stays on.
    a->GetComponent<Recorder>()->SetEnabled(false);
    c->GetComponents<Recorder>()[0]->SetEnabled(false);
    // A frame passes while the two are off, so they have to find their way back to their old
    // places: a2 ahead of b1, c1 ahead of c2.
    Tick();
    a->GetComponent<Recorder>()->SetEnabled(true);
    c->GetComponents<Recorder>()[0]->SetEnabled(true);
    Take();
    Tick();
    EXPECT_EQ(Take(), (Events{"a2.FixedUpdate", "c1.FixedUpdate", "c2.FixedUpdate", "a2.Update", "b1.Update",
                              "c1.Update", "c2.Update", "a1.LateUpdate", "a2.LateUpdate", "c1.LateUpdate",
                              "c2.LateUpdate"}));
}

// What one component's Update does to the others shows in the same pass exactly where the walk
// has not reached yet: switched on ahead of it runs, switched off or destroyed ahead of it does not,
// behind it waits; a new object waits for its Start next frame.
TEST_F(SceneTest, ChangesMadeDuringAPassFollowTheWalk) {
    struct Director : Component {
        std::vector<std::function<void()>> onUpdate;
        void Update() override {
            g_events.push_back("director.Update");
            for (auto& f : onUpdate) f();
            // Emptied after one run, so the changes happen in a single frame and the next one
            // shows their aftermath.
            onUpdate.clear();
        }
    };
    // The order of creation sets the walk: early lies behind the director when its Update runs,
    // the objects created after it lie ahead.
    GameObject* early = Scene::CreateGameObject("early");
    early->AddComponent<Recorder>()->label = "early";
    GameObject* director = Scene::CreateGameObject("director");
    auto* d = director->AddComponent<Director>();
    GameObject* revived = Scene::CreateGameObject("revived");
    revived->AddComponent<Recorder>()->label = "revived";
    GameObject* switchedOff = Scene::CreateGameObject("switchedOff");
    switchedOff->AddComponent<Recorder>()->label = "switchedOff";
    GameObject* destroyed = Scene::CreateGameObject("destroyed");
    destroyed->AddComponent<Recorder>()->label = "destroyed";
    GameObject* holder = Scene::CreateGameObject("holder");
    auto* disabledAhead = holder->AddComponent<Recorder>();
    disabledAhead->label = "disabledAhead";
    Tick();
    revived->SetActive(false);
    Tick();  // revived drops out of the walk
    early->GetComponent<Recorder>()->SetEnabled(false);
    Tick();
    Take();

    d->onUpdate = {
        [&] { revived->SetActive(true); },
        [&] { early->GetComponent<Recorder>()->SetEnabled(true); },
        [&] { switchedOff->SetActive(false); },
        [&] { Scene::DestroyImmediate(destroyed); },
        [&] { disabledAhead->SetEnabled(false); },
        [&] {
            Scene::BeginConstruction();  // as a prefab factory builds: named before its Awake
            Scene::CreateGameObject("late")->AddComponent<Recorder>()->label = "late";
            Scene::EndConstruction();
        },
    };
    Engine::Instance().Tick(0.0f);  // no fixed step: Update and LateUpdate only
    // The walk stands at the director: revived is ahead and still gets its Update in this pass,
    // while early is behind and is first seen in LateUpdate. The object named late gets its Awake
    // and OnEnable at once but no update yet.
    EXPECT_EQ(Take(), (Events{"director.Update", "revived.OnEnable", "early.OnEnable", "switchedOff.OnDisable",
                              "destroyed.OnDisable", "destroyed.OnDestroy", "disabledAhead.OnDisable",
                              "late.Awake", "late.OnEnable", "revived.Update", "early.LateUpdate",
                              "revived.LateUpdate"}));
    Engine::Instance().Tick(0.0f);
    // The Start of late precedes the updates of the older objects. Those that were switched off or
    // destroyed do not appear.
    EXPECT_EQ(Take(), (Events{"late.Start", "early.Update", "director.Update", "revived.Update", "late.Update",
                              "early.LateUpdate", "revived.LateUpdate", "late.LateUpdate"}));
}

// activeInHierarchy is kept rather than derived: after every kind of change it must equal the walk
// up the parent chain.
TEST_F(SceneTest, ActiveInHierarchyFollowsEveryChange) {
    GameObject* root = Scene::CreateGameObject("root");
    GameObject* mid = Scene::CreateGameObject("mid", root->transform());
    GameObject* leaf = Scene::CreateGameObject("leaf", mid->transform());
    GameObject* other = Scene::CreateGameObject("other");
    GameObject* doomed = Scene::CreateGameObject("doomed");
    GameObject* doomedChild = Scene::CreateGameObject("doomedChild", doomed->transform());
    // The positions matter: these are 0 to 5, the cloning step appends the copy as 6 and its child
    // as 7, and a later step reaches the copy through all[6].
    std::vector<GameObject*> all = {root, mid, leaf, other, doomed, doomedChild};
    // The slow reference for the comparison: one ancestor that is switched off or destroyed is
    // enough to make the object inactive.
    auto derived = [](const GameObject* o) {
        for (const Transform* t = o->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf() || t->gameObject()->isDestroyed()) return false;
        return true;
    };
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    // The steps build on each other, so their order counts. The leaf, for instance, is switched
    // off under an inactive root and comes back on after mid has moved under an active parent.
    const std::vector<Step> steps = {
        {"switch the root off", [&] { root->SetActive(false); }},
        {"switch the leaf off under an inactive root", [&] { leaf->SetActive(false); }},
        {"move mid out from under the root", [&] { mid->transform()->SetParent(other->transform()); }},
        {"switch the leaf back on", [&] { leaf->SetActive(true); }},
        {"switch the parent of mid off", [&] { other->SetActive(false); }},
        {"move mid back under the inactive root", [&] { mid->transform()->SetParent(root->transform()); }},
        {"switch the root on", [&] { root->SetActive(true); }},
        {"move the leaf to the top", [&] { leaf->transform()->SetParent(nullptr); }},
        {"clone inactive other with a child", [&] {
             // An earlier step has switched other off, so the copy starts out inactive beneath an
             // active root, and its child inherits that.
             Scene::CreateGameObject("otherChild", other->transform());
             GameObject* copy = Scene::Instantiate(other, root->transform());
             // The list grows inside a step, before the loop that checks it begins, so no iterator
             // is invalidated.
             all.push_back(copy);
             all.push_back(copy->transform()->GetChild(0)->gameObject());
         }},
        {"switch the clone on", [&] { all[6]->SetActive(true); }},
        {"destroy a parent at once", [&] { Scene::DestroyImmediate(doomed); }},
    };
    for (const Step& step : steps) {
        // After a step the whole list is compared, so a change that spills over into an unrelated
        // tree shows up as well.
        step.apply();
        for (const GameObject* o : all)
            EXPECT_EQ(o->activeInHierarchy(), derived(o)) << step.what << ": " << o->name();
    }
}

}  // namespace
}  // namespace engine
