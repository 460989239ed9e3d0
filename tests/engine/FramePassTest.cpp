#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<std::string> calls;

// Answers only the per-frame callbacks it is told to, so that the others are left as the engine has them.
class Tracer : public MonoBehaviour {
public:
    bool updates = false;
    bool lateUpdates = false;
    std::function<void()> onUpdate;  // runs once, inside the next Update

    void Update() override {
        if (!updates) return MonoBehaviour::Update();
        calls.push_back(GetName() + ".Update");
        if (auto work = std::move(onUpdate)) {
            onUpdate = nullptr;
            work();
        }
    }
    void LateUpdate() override {
        if (!lateUpdates) return MonoBehaviour::LateUpdate();
        calls.push_back(GetName() + ".LateUpdate");
    }
};

class FramePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::fixedDeltaTime = 10.0f;  // no physics step in these frames
    }
    Tracer* Make(const std::string& name, bool updates, bool lateUpdates) {
        auto* t = world.Make<Tracer>(name);
        t->updates = updates;
        t->lateUpdates = lateUpdates;
        return t;
    }
    std::vector<std::string> Frame() {
        calls.clear();
        world.Frame();
        return calls;
    }
    TestWorld world;
};

using Calls = std::vector<std::string>;

TEST_F(FramePassTest, PassesKeepRegistrationOrderThroughSilentBehavioursLeaversAndNewcomers) {
    Tracer* a = Make("A", true, true);
    Make("Q1", false, false);
    Make("B", false, true);
    Make("Q2", false, false);
    Tracer* c = Make("C", true, false);
    const Calls steady{"A.Update", "C.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(Frame(), steady);
    EXPECT_EQ(Frame(), steady);  // the silent ones are now known and passed over

    // One that leaves during a pass is not called again; one made during it starts before its first call.
    a->onUpdate = [&] {
        Object::DestroyImmediate(c->gameObject());
        Make("D", true, true);
    };
    EXPECT_EQ(Frame(), (Calls{"A.Update", "A.LateUpdate", "B.LateUpdate"}));
    EXPECT_EQ(Frame(), (Calls{"A.Update", "D.Update", "A.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));

    // A quiet one that starts answering is still where it was registered.
    Make("E", true, false);
    world.Frame();
    EXPECT_EQ(Frame(),
              (Calls{"A.Update", "D.Update", "E.Update", "A.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));
}

TEST_F(FramePassTest, AnUpdateThatResetsTheEngineEndsThePassOverWhatWasUnloaded) {
    Tracer* a = Make("A", true, true);
    Make("B", true, true);
    Make("C", true, true);
    world.Frame();
    a->onUpdate = [] { Engine::Get().Reset(); };
    EXPECT_EQ(Frame(), (Calls{"A.Update"}));
}

TEST(EventTest, ACallRunsTheSubscribersItBeganWithWhateverTheyChange) {
    std::vector<int> heard;
    auto event = std::make_unique<Event<int>>();
    int second = 0;
    bool firstTime = true;
    event->Add([&](int v) {
        heard.push_back(10 + v);
        if (!firstTime) return;
        firstTime = false;
        event->Remove(second);
        event->Add([&](int w) { heard.push_back(40 + w); });
    });
    second = event->Add([&](int v) { heard.push_back(20 + v); });
    event->Add([&](int v) { heard.push_back(30 + v); });

    event->Invoke(1);  // the one removed still hears this call, the one added does not
    EXPECT_EQ(heard, (std::vector<int>{11, 21, 31}));
    heard.clear();
    event->Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{12, 32, 42}));
    EXPECT_EQ(event->Count(), 3u);

    // A subscriber that destroys the event: the rest of the call still runs.
    heard.clear();
    auto doomed = std::make_unique<Event<>>();
    doomed->Add([&] { doomed.reset(); });
    doomed->Add([&] { heard.push_back(99); });
    doomed->Invoke();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(heard, (std::vector<int>{99}));
}

}  // namespace
