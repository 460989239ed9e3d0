#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<std::string> calls;

// Writes its updates, starts and teardown callbacks into `calls`.
class Witness : public MonoBehaviour {
public:
    void Start() override { calls.push_back(GetName() + ".Start"); }
    void Update() override { calls.push_back(GetName() + ".Update"); }

protected:
    void OnDisable() override { calls.push_back(GetName() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(GetName() + ".OnDestroy"); }
};

class TeardownTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::fixedDeltaTime = 10.0f;  // no physics step in these frames
    }
    static std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (const GameObject* go : objects) names.push_back(go->name);
        return names;
    }
    std::vector<std::string> Frame() {
        calls.clear();
        world.Frame();
        return calls;
    }
    TestWorld world;
};

using Names = std::vector<std::string>;

// Leavers free their places in bulk now and then; the list must keep its order and find every object it
// still holds, across those moments, moves to another scene and newcomers.
TEST_F(TeardownTest, TheSceneKeepsItsOrderThroughManyLeaversMovesAndNewcomers) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) objects.push_back(&world.Create("O" + std::to_string(i)));
    Names expected;
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0)
            Object::DestroyImmediate(objects[static_cast<std::size_t>(i)]);
        else if (i == 10)
            Object::DontDestroyOnLoad(objects[static_cast<std::size_t>(i)]);
        else
            expected.push_back("O" + std::to_string(i));
    }
    world.Create("New1");
    expected.push_back("New1");
    EXPECT_EQ(NamesOf(world.scene().AllObjects()), expected);
    EXPECT_EQ(NamesOf(world.scene().GetRootGameObjects()), expected);

    // The rest leave from the back, past the moment the list closes its holes; each is still found.
    for (int i = 39; i >= 20; --i) {
        if (i % 3 == 0) continue;
        Object::DestroyImmediate(objects[static_cast<std::size_t>(i)]);
        std::erase(expected, "O" + std::to_string(i));
    }
    world.Create("New2");
    expected.push_back("New2");
    EXPECT_EQ(NamesOf(world.scene().AllObjects()), expected);

    // One moved after the holes were closed leaves from where it now sits; both moved ones leave from the
    // persistent scene.
    Object::DontDestroyOnLoad(objects[14]);
    std::erase(expected, "O14");
    EXPECT_EQ(objects[14]->scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(NamesOf(world.scene().AllObjects()), expected);
    EXPECT_EQ(NamesOf(SceneManager::PersistentScene().AllObjects()), (Names{"O10", "O14"}));
    Ref<GameObject> moved = objects[10];
    Object::DestroyImmediate(objects[10]);
    Object::DestroyImmediate(objects[14]);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(SceneManager::PersistentScene().AllObjects().empty());
    EXPECT_EQ(NamesOf(world.scene().AllObjects()), expected);
    world.scene().Unload();
    EXPECT_TRUE(world.scene().AllObjects().empty());
}

// The engine finds a leaving behaviour by the place it keeps for it; those places move when the list is
// closed up at the end of a frame. Leaving before Start, after it, and after the places moved must each
// take the right one out.
TEST_F(TeardownTest, BehavioursLeaveThePassesWhetherTheyStartedOrNot) {
    Engine& engine = Engine::Get();
    std::vector<Witness*> w;
    for (int i = 0; i < 6; ++i) w.push_back(world.Make<Witness>("W" + std::to_string(i)));
    Object::DestroyImmediate(w[1]->gameObject());  // before its Start
    EXPECT_EQ(Frame(), (Names{"W0.Start", "W2.Start", "W3.Start", "W4.Start", "W5.Start", "W0.Update",
                              "W2.Update", "W3.Update", "W4.Update", "W5.Update"}));
    Object::Destroy(w[0]->gameObject());
    Object::Destroy(w[3]->gameObject());
    Frame();
    EXPECT_EQ(engine.BehaviourCount(), 3u);
    // W4 and W5 now sit in other places; a newcomer made and gone before its Start leaves no trace.
    Witness* late = world.Make<Witness>("Late");
    Object::DestroyImmediate(late->gameObject());
    Object::DestroyImmediate(w[4]->gameObject());
    EXPECT_EQ(Frame(), (Names{"W2.Update", "W5.Update"}));
    EXPECT_EQ(engine.BehaviourCount(), 2u);
    Witness* next = world.Make<Witness>("Next");
    EXPECT_EQ(Frame(), (Names{"Next.Start", "W2.Update", "W5.Update", "Next.Update"}));
    Object::DestroyImmediate(w[5]->gameObject());
    Object::DestroyImmediate(next->gameObject());
    EXPECT_EQ(Frame(), (Names{"W2.Update"}));
    EXPECT_EQ(engine.BehaviourCount(), 1u);

    // One switched off waits for its Start over frames while the ones before it start and leave the wait;
    // it must leave the wait too when it goes, before its memory goes with the scene.
    world.Make<Witness>("Starts");
    GameObject& holder = world.Create("Off");
    holder.SetActive(false);
    Witness* off = holder.AddComponent<Witness>();
    off->SetEnabled(false);
    holder.SetActive(true);
    EXPECT_EQ(Frame(), (Names{"Starts.Start", "W2.Update", "Starts.Update"}));
    Object::DestroyImmediate(&holder);
    world.scene().Unload();
    EXPECT_EQ(Frame(), Names{});
    EXPECT_EQ(engine.BehaviourCount(), 0u);
}

// A parent torn down drops its children's places together at the end; in between, nothing finds a child
// that already went, and the callbacks keep their order.
TEST_F(TeardownTest, AParentTornDownHidesItsGoneChildrenAndSendsCallbacksInOrder) {
    struct Looker : Witness {
        std::vector<std::string>* seen = nullptr;
        void OnDestroy() override {
            Witness::OnDestroy();
            const GameObject* first = SceneManager::FindByNameOrPath("Pool/C0", true);
            const Transform* byTransform = transform()->parent()->Find("C0");
            seen->push_back(GetName() + (first ? " finds C0" : " misses C0") +
                            (byTransform ? "" : " by path too"));
        }
    };
    std::vector<std::string> seen;
    GameObject& pool = world.Create("Pool");
    for (int i = 0; i < 3; ++i)
        world.Create("C" + std::to_string(i), &pool).AddComponent<Looker>()->seen = &seen;
    world.Frame();
    calls.clear();
    Object::DestroyImmediate(&pool);
    EXPECT_EQ(calls, (Names{"C0.OnDisable", "C1.OnDisable", "C2.OnDisable", "C0.OnDestroy", "C1.OnDestroy",
                            "C2.OnDestroy"}));
    EXPECT_EQ(seen, (Names{"C0 finds C0", "C1 misses C0 by path too", "C2 misses C0 by path too"}));
    EXPECT_EQ(pool.transform()->childCount(), 0);
    EXPECT_TRUE(world.scene().AllObjects().empty());
}

}  // namespace
