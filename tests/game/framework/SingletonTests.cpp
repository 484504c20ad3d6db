/*
 * Checks how several singleton base templates find, create, keep and give up their instance. The
 * scene-bound templates hold their instance in static state and look for others in the one global
 * scene, so a fixture clears that scene around each test, and the fixtures for types with a quit
 * flag reset the flag as well. The tests attach managers to game objects, or let Instance() make
 * them, then compare the pointer, the keep-on-load mark and the callback counts. The plain
 * singletons at the end use no scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/LazySingleton.h"
#include "framework/MonoSingleton.h"
#include "framework/MonoSingletonDontDestory.h"
#include "framework/MonoSingletonWithCreate.h"
#include "framework/MonoSingletonWithCreateDontDestory.h"
#include "framework/RegisteredSingleton.h"
#include "framework/SafeSingleton.h"
#include "framework/kit/MonoSingleton.h"

// Counts OnCreated calls, so a test can tell an object the singleton made itself (1) from one it
// merely found (0), and can see that a second access does not repeat the callback.
class SoundLikeManager : public MonoSingletonWithCreateDontDestory<SoundLikeManager> {
public:
    void OnCreated() override { ++createdCalls; }
    int createdCalls = 0;
};

class CreatedSceneManager : public MonoSingletonWithCreate<CreatedSceneManager> {
public:
    void OnCreated() override { created = true; }
    bool created = false;
};

namespace {

// Clears on both sides of a test: before, so that Instance() cannot find a leftover object by
// search, and after, so that nothing passes on to tests that do not use this fixture.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Clear(); }
    void TearDown() override { engine::Scene::Clear(); }
};

// ---- MonoSingletonDontDestory ----------------------------------------------------------------

class KeptManager : public MonoSingletonDontDestory<KeptManager> {};

using KeptSingleton = SceneFixture;

// This variant never creates: with an empty scene Instance() is null. No construction scope is
// open, so AddComponent runs the creation handler at once and the first manager is stored before
// the second exists.
TEST_F(KeptSingleton, FirstCreatedObjectIsStoredAndKept) {
    EXPECT_EQ(KeptManager::Instance(), nullptr);
    EXPECT_FALSE(KeptManager::HasInstance());
    auto* first = engine::GameObject::Create("First")->AddComponent<KeptManager>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<KeptManager>();
    EXPECT_EQ(KeptManager::Instance(), first);
    EXPECT_TRUE(first->gameObject()->isDontDestroyOnLoad());
    // The duplicate is neither stored, kept nor destroyed.
    EXPECT_FALSE(second->gameObject()->isDontDestroyOnLoad());
    EXPECT_FALSE(second->gameObject()->isDestroyed());
}

TEST_F(KeptSingleton, DestroyingAStrayDuplicateEmptiesTheStoreAndSearchFindsTheOther) {
    auto* first = engine::GameObject::Create("First")->AddComponent<KeptManager>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<KeptManager>();
    auto* third = engine::GameObject::Create("Third")->AddComponent<KeptManager>();
    ASSERT_EQ(KeptManager::Instance(), first);
    // The stored manager is inactive, so the search cannot find it: only a store that still held it
    // would answer with it.
    first->gameObject()->SetActive(false);
    ASSERT_EQ(KeptManager::Instance(), first);
    // Removing the second manager empties the store although the store held the first. The next
    // Instance() therefore searches, skips the inactive first and answers with the third.
    engine::Scene::DestroyImmediate(second->gameObject());
    EXPECT_EQ(KeptManager::Instance(), third);
    // Again the store is emptied, and the only manager left is inactive, so the search ends with
    // null until the first is switched on again.
    engine::Scene::DestroyImmediate(third->gameObject());
    EXPECT_EQ(KeptManager::Instance(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(KeptManager::Instance(), first);
}

TEST_F(KeptSingleton, InstanceFindsAnObjectThatWasNeverAwake) {
    // Inside a construction scope the creation handler is held back until EndConstruction. The
    // manager already exists for a search but has not stored itself.
    engine::Scene::BeginConstruction();
    auto* pending = engine::GameObject::Create("Pending")->AddComponent<KeptManager>();
    EXPECT_EQ(KeptManager::Instance(), pending);  // found by search before its creation handler ran
    engine::Scene::EndConstruction();
    EXPECT_EQ(KeptManager::Instance(), pending);
    EXPECT_TRUE(pending->gameObject()->isDontDestroyOnLoad());
}

TEST_F(KeptSingleton, QuitEmptiesTheStore) {
    auto* first = engine::GameObject::Create("First")->AddComponent<KeptManager>();
    // Calls the handler directly, with no scene-wide quit. The object itself lives on, which is
    // why the search can return the same pointer.
    first->OnApplicationQuit();
    // Emptied, then found again by search.
    EXPECT_EQ(KeptManager::Instance(), first);
}

// ---- MonoSingletonWithCreateDontDestory ----------------------------------------------------------

class CreateKeptSingleton : public SceneFixture {
protected:
    // IsQuitting is static, and the quit test ends with it true. Without this reset HasInstance()
    // would stay false in whichever test of this fixture ran next.
    void SetUp() override {
        SceneFixture::SetUp();
        SoundLikeManager::IsQuitting = false;
    }
};

TEST_F(CreateKeptSingleton, FirstAccessCreatesAKeptObjectNamedAfterTheType) {
    EXPECT_FALSE(SoundLikeManager::HasInstance());
    SoundLikeManager* created = SoundLikeManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Singleton of SoundLikeManager");
    EXPECT_TRUE(created->gameObject()->isDontDestroyOnLoad());
    // The callback ran once, during creation. The second Instance() below returns the same object
    // and must leave the count at 1.
    EXPECT_EQ(created->createdCalls, 1);
    EXPECT_TRUE(SoundLikeManager::HasInstance());
    EXPECT_EQ(SoundLikeManager::Instance(), created);
    EXPECT_EQ(created->createdCalls, 1);
}

// OnCreated is for objects the singleton makes itself. One already in the scene is returned with
// its count still 0, and no object with the generated name appears beside it.
TEST_F(CreateKeptSingleton, AnExistingObjectIsFoundNotCreated) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<SoundLikeManager>();
    EXPECT_EQ(SoundLikeManager::Instance(), placed);
    EXPECT_EQ(placed->createdCalls, 0);
    EXPECT_EQ(engine::Scene::Find("Singleton of SoundLikeManager"), nullptr);
}

TEST_F(CreateKeptSingleton, AfterQuitHasInstanceIsFalseButInstanceStillCreates) {
    SoundLikeManager* first = SoundLikeManager::Instance();
    // The broadcast raises the static flag, and the flag alone makes HasInstance() false: the
    // first manager's object still exists at this point.
    engine::Scene::BroadcastApplicationQuit();
    EXPECT_TRUE(SoundLikeManager::IsQuitting);
    EXPECT_FALSE(SoundLikeManager::HasInstance());
    // With the old object gone there is nothing to find, so the next Instance() has to create one.
    // It does so even while the flag is set.
    engine::Scene::DestroyImmediate(first->gameObject());
    SoundLikeManager* again = SoundLikeManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->gameObject()->name(), "Singleton of SoundLikeManager");
    EXPECT_FALSE(SoundLikeManager::HasInstance());  // still quitting
}

// ---- MonoSingleton and MonoSingletonWithCreate ------------------------------------------------------

class SceneManagerLike : public MonoSingleton<SceneManagerLike> {
public:
    std::vector<int> Pool{1, 2, 3};
    int Count = 4;

protected:
    void ReleaseFields(FieldReleaser& release) override {
        release(Pool, Count);
        // Hands the same releaser on to the base, so the override adds to the base's release
        // instead of replacing it.
        MonoSingleton<SceneManagerLike>::ReleaseFields(release);
    }
};

using SceneSingleton = SceneFixture;

TEST_F(SceneSingleton, SceneSingletonIsNotKeptAndReleasesItsFieldsOnDestruction) {
    auto* manager = engine::GameObject::Create("Resources")->AddComponent<SceneManagerLike>();
    EXPECT_EQ(SceneManagerLike::Instance(), manager);
    EXPECT_FALSE(manager->gameObject()->isDontDestroyOnLoad());
    // Called by hand, so the object stays in the scene and its fields can be read straight
    // afterwards.
    manager->OnDestroy();  // what the engine calls on destruction
    EXPECT_TRUE(manager->Pool.empty());
    // The releaser takes the int as well but leaves its value alone; of these two fields only the
    // vector is emptied.
    EXPECT_EQ(manager->Count, 4);
}

// Same naming scheme as the kept variant, but the object carries no keep mark. Destroying it also
// takes it out of the store, so HasInstance() drops back to false.
TEST_F(SceneSingleton, WithCreateMakesItsObjectWithoutKeepingIt) {
    EXPECT_FALSE(CreatedSceneManager::HasInstance());
    CreatedSceneManager* made = CreatedSceneManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->created);
    EXPECT_EQ(made->gameObject()->name(), "Singleton of CreatedSceneManager");
    EXPECT_FALSE(made->gameObject()->isDontDestroyOnLoad());
    EXPECT_TRUE(CreatedSceneManager::HasInstance());
    engine::Scene::DestroyImmediate(made->gameObject());
    EXPECT_FALSE(CreatedSceneManager::HasInstance());
}

// ---- OstraKit::MonoSingleton -------------------------------------------------------------

}  // namespace

namespace OstraKit {
// Lives in a named namespace because the generated object name contains it: the test expects
// "OstraKit.KitManager". The counter shows how often the instance was reported ready.
class KitManager : public MonoSingleton<KitManager> {
public:
    void OnInstanceReady() override { ++readyCalls; }
    int readyCalls = 0;
};
class KitOther : public MonoSingleton<KitOther> {};
}  // namespace OstraKit

namespace {

class KitSingleton : public SceneFixture {
protected:
    // Static members of a class template exist once per type argument, so the flag has to be reset
    // for each manager type on its own. A flag left set by the quit test would make Instance()
    // null in later tests.
    void SetUp() override {
        SceneFixture::SetUp();
        OstraKit::MonoSingleton<OstraKit::KitManager>::appIsClosing = false;
        OstraKit::MonoSingleton<OstraKit::KitOther>::appIsClosing = false;
    }
};

TEST_F(KitSingleton, InstanceCreatesAnObjectNamedAfterTheFullTypeName) {
    OstraKit::KitManager* made = OstraKit::KitManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "OstraKit.KitManager");
    EXPECT_EQ(made->readyCalls, 1);
    EXPECT_TRUE(made->gameObject()->isDontDestroyOnLoad());
    EXPECT_EQ(OstraKit::KitManager::Instance(), made);
}

// Instance() looks for an object with the full type name before it makes one, so the component
// lands on the holder and no second object is needed.
TEST_F(KitSingleton, AnExistingObjectOfTheNameGetsTheComponent) {
    engine::GameObject* holder = engine::GameObject::Create("OstraKit.KitManager");
    OstraKit::KitManager* made = OstraKit::KitManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject(), holder);
}

TEST_F(KitSingleton, DuplicateCreatedLaterDestroysItsOwnObject) {
    OstraKit::KitManager* first = OstraKit::KitManager::Instance();
    engine::GameObject* duplicate = engine::GameObject::Create("Duplicate");
    // The creation handler runs inside AddComponent, sees that another instance is registered and
    // destroys its own object at once. KeptManager differs: there a duplicate is left alive.
    duplicate->AddComponent<OstraKit::KitManager>();
    EXPECT_TRUE(duplicate->isDestroyed());
    EXPECT_EQ(OstraKit::KitManager::Instance(), first);
    EXPECT_EQ(first->readyCalls, 1);
}

TEST_F(KitSingleton, MoreThanOneFoundBySearchLogsAndUsesTheFirst) {
    std::vector<std::string> errors;
    // The handler captures the local vector by reference, so it must be unsubscribed before the
    // test returns.
    const int id = engine::Log::Subscribe([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.push_back(m.text);
    });
    engine::Scene::BeginConstruction();  // neither registers itself before the search
    auto* a = engine::GameObject::Create("A")->AddComponent<OstraKit::KitOther>();
    engine::GameObject::Create("B")->AddComponent<OstraKit::KitOther>();
    // Both managers match the search; the one created first wins. The error is logged once and
    // uses the short type name, unlike object names, which include the namespace.
    EXPECT_EQ(OstraKit::KitOther::Instance(), a);
    // Comes before the ASSERT below, whose early return would leave a handler pointing at a dead
    // vector, and before EndConstruction, so that only messages from the search are counted.
    engine::Log::Unsubscribe(id);
    engine::Scene::EndConstruction();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "There is more than one KitOther in the scene.");
}

TEST_F(KitSingleton, CreatedInsideAConstructionScopeStillBecomesReady) {
    engine::Scene::BeginConstruction();
    OstraKit::KitManager* made = OstraKit::KitManager::Instance();
    ASSERT_NE(made, nullptr);
    // Inside the scope the caller already gets a usable pointer, but OnInstanceReady has not run
    // yet.
    EXPECT_EQ(made->readyCalls, 0);
    // Runs the delayed creation handler. It has to recognise the manager as the registered
    // instance itself; taken for a duplicate, it would be destroyed, which the isDestroyed check
    // below rules out.
    engine::Scene::EndConstruction();
    EXPECT_EQ(made->readyCalls, 1);
    EXPECT_TRUE(made->gameObject()->isDontDestroyOnLoad());
    EXPECT_FALSE(made->gameObject()->isDestroyed());
    EXPECT_EQ(OstraKit::KitManager::Instance(), made);
}

// The keep mark is given only to an object at the root of the hierarchy. A manager on a child
// still becomes the instance, but it is neither marked nor moved away from its parent.
TEST_F(KitSingleton, NotAtTheRootItIsNotKept) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::Scene::CreateGameObject("Child", parent->transform());
    auto* manager = child->AddComponent<OstraKit::KitOther>();
    EXPECT_EQ(OstraKit::KitOther::Instance(), manager);
    EXPECT_FALSE(child->isDontDestroyOnLoad());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
}

TEST_F(KitSingleton, OnceTheRegisteredObjectIsDestroyedInstanceStaysNull) {
    OstraKit::KitManager* made = OstraKit::KitManager::Instance();
    // Unlike the search-based templates, this one does not recover from losing its registered
    // object: Instance() neither creates a new one nor accepts the manager added later.
    engine::Scene::DestroyImmediate(made->gameObject());
    EXPECT_EQ(OstraKit::KitManager::Instance(), nullptr);
    engine::GameObject::Create("Late")->AddComponent<OstraKit::KitManager>();
    EXPECT_EQ(OstraKit::KitManager::Instance(), nullptr);
}

TEST_F(KitSingleton, QuitClosesTheInstance) {
    OstraKit::KitOther::Instance();
    engine::Scene::BroadcastApplicationQuit();
    // Without the quit, Instance() would create an object on demand, so null shows that quitting
    // blocks creation. MonoSingletonWithCreateDontDestory still creates after a quit.
    EXPECT_EQ(OstraKit::KitOther::Instance(), nullptr);
}

// ---- plain singletons ----------------------------------------------------------------------

class Hidden : public SafeSingleton<Hidden> {
    // The friend lets the base call the private constructor. The copy constructor is declared in
    // the private section too, since an implicit one would be public.
    friend class SafeSingleton<Hidden>;
    Hidden() = default;
    Hidden(const Hidden&) = delete;

public:
    int value = 7;
};

// Its public constructor is found at run time: the code compiles, and the first Instance() call
// throws.
class Open : public SafeSingleton<Open> {
public:
    Open() = default;
};

TEST(PlainSingletons, SafeSingletonNeedsAHiddenConstructor) {
    EXPECT_EQ(&Hidden::Instance(), &Hidden::Instance());
    EXPECT_EQ(Hidden::Instance().value, 7);
    // A try block instead of EXPECT_THROW, because the message is compared as well. FAIL() returns
    // from the test if nothing is thrown.
    try {
        Open::Instance();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Open has at least one accesible ctor making it impossible to enforce singleton behaviour");
    }
}

class Registered : public RegisteredSingleton<Registered> {};

TEST(PlainSingletons, RegisteredSingletonKeepsTheFirstAndForgetsADestroyedOne) {
    EXPECT_FALSE(Registered::HasInstance());
    {
        // Construction alone registers an object. The first takes the slot, the second finds it
        // taken, and once the block has destroyed both the slot is empty again.
        Registered first;
        Registered second;
        EXPECT_EQ(Registered::Instance(), &first);
    }
    EXPECT_FALSE(Registered::HasInstance());
    Registered third;
    EXPECT_EQ(Registered::Instance(), &third);
    // Empties the slot while the object is still alive, so its destructor later runs without being
    // the registered instance.
    third.ReleaseInstance();
    EXPECT_EQ(Registered::Instance(), nullptr);
}

struct LazyThing : LazySingleton<LazyThing> {
    int n = 0;
};

TEST(PlainSingletons, LazySingletonCreatesOnFirstAccess) {
    EXPECT_FALSE(LazyThing::HasInstance());
    LazyThing::Instance().n = 3;
    EXPECT_TRUE(LazyThing::HasInstance());
    EXPECT_EQ(LazyThing::Instance().n, 3);
    LazyThing::ReleaseInstance();
    EXPECT_FALSE(LazyThing::HasInstance());
    // Reading 0 instead of 3 proves that the release dropped the old object and this access built
    // a new one. That one is released too, so a repeated run starts without an instance.
    EXPECT_EQ(LazyThing::Instance().n, 0);
    LazyThing::ReleaseInstance();
}

}  // namespace
