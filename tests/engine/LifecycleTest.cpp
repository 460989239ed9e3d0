/*
 * Pins down the order and timing of callbacks, destruction, scene loads, lookup and messages. A
 * recording behaviour appends each callback to one shared list, and the tests compare that list
 * with the sequence they expect, often clearing it midway to isolate a single step. Each test gets
 * its own world through the fixture, whose active scene is called Test. The scene build list
 * belongs to SceneManager and not to the fixture, so the tests that fill it empty it before and
 * after.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// One list for all recorders, so entries of different objects keep their order relative to each
// other.
std::vector<std::string> calls;

// Writes each callback it gets into `calls`, prefixed with its object's name.
class Recorder : public MonoBehaviour {
    ENGINE_METHODS(Recorder)
public:
    bool throwInUpdate = false;
    std::string seenInAwake;  // a field set by the scene before Awake
    std::string field;
    // Sampled during Awake, because a pose applied later would look correct by the time a test
    // reads the transform.
    Vector3 positionInAwake;

    void Ping() { calls.push_back(GetName() + ".Ping"); }
    void Count(int n) { calls.push_back(GetName() + ".Count" + std::to_string(n)); }

protected:
    void Awake() override {
        seenInAwake = field;
        positionInAwake = transform()->position();
        calls.push_back(GetName() + ".Awake");
    }
    void OnEnable() override { calls.push_back(GetName() + ".OnEnable"); }
    void OnDisable() override { calls.push_back(GetName() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(GetName() + ".OnDestroy"); }

public:
    void Start() override { calls.push_back(GetName() + ".Start"); }
    void Update() override {
        calls.push_back(GetName() + ".Update");
        // Thrown after the entry is written, so the list still shows that Update was reached.
        if (throwInUpdate) throw std::runtime_error("boom in update");
    }
    void FixedUpdate() override { calls.push_back(GetName() + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(GetName() + ".LateUpdate"); }
};

void Recorder::Methods(MethodTable<Recorder>& m) {
    m.Add("Ping", &Recorder::Ping);
    m.Add("Count", &Recorder::Count);
}

class LifecycleTest : public ::testing::Test {
protected:
    // The world member is constructed before SetUp runs, so this also drops entries left by the
    // previous test's world as it was torn down.
    void SetUp() override { calls.clear(); }
    TestWorld world;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentAndStartBeforeFirstUpdate) {
    auto& go = world.Create("A");
    go.AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    calls.clear();
    Time::fixedDeltaTime = 1.0f / 60.0f;  // exactly one physics step per frame
    world.Frame();
    // Start comes ahead of the first FixedUpdate as well, not only ahead of Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallbacksUntilShown) {
    auto& parent = world.Create("P");
    parent.SetActive(false);
    // The child itself is not switched off; its hidden parent alone holds back Awake.
    auto& child = world.Create("C", &parent);
    child.AddComponent<Recorder>();
    world.RunFrames(3);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    // Showing the parent sends both callbacks at once, before another frame runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.OnDisable"}));
    calls.clear();
    world.RunFrames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabledOrUpdated) {
    auto& go = world.Create("A");
    // Hidden first so that the component can be disabled before its Awake. On an active object
    // AddComponent would send Awake and OnEnable straight away.
    go.SetActive(false);
    auto* r = go.AddComponent<Recorder>();
    r->SetEnabled(false);
    go.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake"}));
    world.Frame();
    EXPECT_EQ(calls.size(), 1u);
    r->SetEnabled(true);
    world.Frame();
    // Entry 0 is still A.Awake: enabling does not repeat it, and Start has waited until the
    // component was enabled.
    EXPECT_EQ(calls[1], "A.OnEnable");
    EXPECT_EQ(calls[2], "A.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadNull) {
    Time::fixedDeltaTime = 10.0f;  // no physics step in these frames
    auto* r = world.Make<Recorder>("A");
    Ref<Recorder> handle = r;
    Ref<GameObject> object = r->gameObject();
    // This frame uses up Start, so the list checked below holds only the callbacks of the frame
    // that destroys the object.
    world.Frame();
    calls.clear();
    Object::Destroy(r->gameObject());
    // Destroy only schedules the removal. The handle stays valid and the object still gets Update
    // and LateUpdate in the coming frame.
    EXPECT_TRUE(handle);
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    auto* a = world.Make<Recorder>("A");
    world.Make<Recorder>("B");
    a->throwInUpdate = true;
    world.Frame();
    EXPECT_TRUE(TestWorld::Logged("Recorder.Update: boom in update"));
    // B was made after A, so its Update shows that the exception did not end the pass.
    // A.LateUpdate shows that the throwing component itself stays in the frame.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "B.Update"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "A.LateUpdate"), calls.end());
}

TEST_F(LifecycleTest, SceneBuilderFieldsAreSetBeforeAwakeAndStartsPrecedeEndOfFrame) {
    SceneManager::ClearBuild();
    Recorder* built = nullptr;
    SceneManager::AddToBuild("Fixture", [&](Scene& scene) {
        auto& go = scene.CreateObject("S");
        built = go.AddComponent<Recorder>();
        EXPECT_TRUE(calls.empty());  // no Awake while the scene is being built
        built->field = "set by scene";
    });
    SceneManager::LoadScene("Fixture");
    // The scene is built inside this frame, which is when the lambda fills in the built pointer;
    // until then it is null.
    world.Frame();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->seenInAwake, "set by scene");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Fixture");
    SceneManager::ClearBuild();
}

TEST_F(LifecycleTest, LoadSceneIsAppliedNextFrameAndTheLastRequestWins) {
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("One", [](Scene& s) { s.CreateObject("in-one"); });
    SceneManager::AddToBuild("Two", [](Scene& s) { s.CreateObject("in-two"); });
    auto* old = world.Make<Recorder>("Old");
    Ref<Recorder> oldRef = old;
    world.Frame();
    SceneManager::LoadScene("One");
    // Scenes are numbered from 0 in the order they were added, so 1 means Two and replaces the
    // pending request for One.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
    world.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_FALSE(oldRef);
    EXPECT_NE(GameObject::Find("in-two"), nullptr);
    EXPECT_EQ(GameObject::Find("in-one"), nullptr);
    SceneManager::ClearBuild();
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoadsAndHandlesToUnloadedOnesReadNull) {
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("Next", [](Scene&) {});
    auto* keeper = world.Make<Recorder>("Keeper");
    auto* gone = world.Make<Recorder>("Gone");
    // Persistence is requested for the whole object, and the component survives along with it.
    Object::DontDestroyOnLoad(keeper->gameObject());
    Ref<Recorder> keeperRef = keeper, goneRef = gone;
    SceneManager::LoadScene("Next");
    world.Frame();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(goneRef);
    // The same pointer comes back, so the keeper was carried over and not rebuilt.
    EXPECT_EQ(FindObjectOfType<Recorder>(), keeper);
    SceneManager::ClearBuild();
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("Menu", [](Scene&) {});
    SceneManager::AddToBuild("Level", [](Scene& s) { s.CreateObject("level-object"); });
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Running 20 frames beyond asyncLoadFrames shows that progress rests at 0.9 because of the
    // hold, and not because loading is still under way.
    world.RunFrames(SceneManager::asyncLoadFrames + 20);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Test");
    op->allowSceneActivation = true;
    world.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
    SceneManager::ClearBuild();
}

TEST_F(LifecycleTest, FindSearchesByNameAndPath) {
    auto& level = world.Create("Level1");
    auto& bay = world.Create("Bay", &level);
    auto& hidden = world.Create("Hidden", &level);
    hidden.SetActive(false);
    EXPECT_EQ(GameObject::Find("Bay"), &bay);
    EXPECT_EQ(GameObject::Find("Level1/Bay"), &bay);
    // GameObject::Find skips inactive objects. Transform::Find on the parent still reaches them,
    // and so does FindByNameOrPath when passed true.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(level.transform()->Find("Hidden"), hidden.transform());
    EXPECT_EQ(SceneManager::FindByNameOrPath("Level1/Hidden", true), &hidden);
    // The level has two children, so index 5 is out of range and gives null.
    EXPECT_EQ(level.transform()->GetChild(5), nullptr);
}

TEST_F(LifecycleTest, SendMessageReachesOperationsByNameWithOneArgument) {
    auto* r = world.Make<Recorder>("A");
    calls.clear();
    r->gameObject()->SendMessage("Count", 3);
    // An unknown name leaves a log entry and is otherwise ignored, so the list below holds the
    // Count call alone.
    r->gameObject()->SendMessage("Missing");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Count3"}));
    r->gameObject()->SetActive(false);
    // Cleared after hiding the object, because SetActive(false) itself records A.OnDisable.
    calls.clear();
    r->gameObject()->SendMessage("Ping");
    EXPECT_TRUE(calls.empty());  // an inactive object gets no callbacks
    EXPECT_TRUE(TestWorld::Logged("Missing"));
}

TEST_F(LifecycleTest, InstanceSeesItsPoseInAwake) {
    const Prefab prefab("Car", [](GameObject& root) { root.AddComponent<Recorder>(); });
    // The pose has to be in place before the new object's Awake; set afterwards, the recorder
    // would have stored a different position.
    GameObject* car = prefab.Instantiate(Vector3(1.0f, 2.0f, 3.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name, "Car(Clone)");
    const Vector3 seen = car->GetComponent<Recorder>()->positionInAwake;
    EXPECT_FLOAT_EQ(seen.x, 1.0f);
    EXPECT_FLOAT_EQ(seen.y, 2.0f);
    EXPECT_FLOAT_EQ(seen.z, 3.0f);
}

// A build (scene or template) that switches off an object or behaviour already live must still send OnDisable
// and end the object's routines; switching one on waits for the build's own activation pass.
TEST_F(LifecycleTest, BuildThatSwitchesLiveObjectsSendsTheirCallbacks) {
    auto* hidden = world.Make<Recorder>("H");
    auto* disabled = world.Make<Recorder>("D");
    auto* later = world.Make<Recorder>("L");
    later->SetEnabled(false);
    // The recorder is a parameter and not a capture, because a coroutine lambda's captures live in
    // the closure and not in the coroutine's own frame. No frame runs in this test, so the 10 s
    // wait cannot finish by itself and a routine count of 0 means it was ended.
    auto wait = [](Recorder*) -> Routine { co_await WaitForSeconds(10.0f); };
    hidden->StartCoroutine(wait(hidden));
    calls.clear();
    const Prefab prefab("Switch", [&](GameObject&) {
        hidden->gameObject()->SetActive(false);
        disabled->SetEnabled(false);
        later->SetEnabled(true);
        EXPECT_EQ(calls, (std::vector<std::string>{"H.OnDisable", "D.OnDisable"}));
    });
    prefab.Instantiate();
    EXPECT_EQ(calls, (std::vector<std::string>{"H.OnDisable", "D.OnDisable", "L.OnEnable"}));
    EXPECT_EQ(Engine::Get().RunningRoutineCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedObjectIsNeverHungBackIntoALiveTree) {
    auto& parent = world.Create("Parent");
    auto& gone = world.Create("Gone");
    // Unlike Destroy, this does not wait for the end of the frame, so the object is already
    // destroyed when SetParent is called.
    Object::DestroyImmediate(&gone);
    gone.transform()->SetParent(parent.transform());  // a stale pointer kept by game code
    EXPECT_EQ(parent.transform()->childCount(), 0);
    EXPECT_EQ(SceneManager::FindByNameOrPath("Gone", true), nullptr);
}

// OnDestroy is game code and may destroy its own object or parent again while the destroy is under way.
TEST_F(LifecycleTest, DestroyFromInsideOnDestroySendsEachCallbackOnce) {
    // Destroys its own object again and then its parent from within the callback. The parent's
    // destroy leads back to this child, whose destroy is still under way, so both paths would send
    // C.OnDestroy a second time if a destroy in progress were not recognised.
    struct ParentKiller : Recorder {
        void OnDestroy() override {
            Recorder::OnDestroy();
            Object::DestroyImmediate(gameObject());
            if (Transform* parent = transform()->parent()) Object::DestroyImmediate(parent->gameObject());
        }
    };
    auto& parent = world.Create("P");
    parent.AddComponent<Recorder>();
    world.Create("C", &parent).AddComponent<ParentKiller>();
    Ref<GameObject> parentRef = &parent;
    calls.clear();
    Object::DestroyImmediate(world.scene().AllObjects()[1]);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "C.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "P.OnDestroy"), 1);
    // One more frame checks that the loop still runs after the nested destroys.
    world.Frame();
}

}  // namespace
