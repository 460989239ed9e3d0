/*
 * Checks when coroutines started by a behaviour run, wait, resume and end. The routines write tags
 * into a log, and the tests advance a TestWorld by frames or seconds and look at which tags have
 * appeared. Time, the scene list and the engine are static, so a test that changes the time scale
 * or the scene list puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The log is shared by all routines of one object, so it also shows their order relative to each
// other.
class Runner : public MonoBehaviour {
public:
    std::vector<std::string> log;

    // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Steps(std::string tag) {
        log.push_back(tag + ":start");
        co_await NextFrame{};
        log.push_back(tag + ":frame");
        co_await WaitForSeconds(1.0f);
        log.push_back(tag + ":second");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(1.0f);
        log.push_back("realtime");
    }
    Routine StopsAll() {
        log.push_back("stopper:before");
        StopAllCoroutines();
        log.push_back("stopper:after-stop");  // the current code goes on to its next wait
        StartCoroutine(Steps("later"));
        co_await NextFrame{};
        log.push_back("stopper:never");
    }
    Routine Inner() {
        co_await WaitForSeconds(0.5f);
        log.push_back("inner");
    }
    // Waits for the whole inner routine, so "outer" can only follow "inner".
    Routine Outer() {
        co_await Inner();
        log.push_back("outer");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end-of-frame");
    }
    // Throws after a wait, so the exception surfaces while the engine resumes the routine and not
    // inside StartCoroutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    void Start() override { log.push_back("Start"); }
};

bool Has(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(Routines, RunToFirstWaitInsideStartAndResumeInLaterFrames) {
    TestWorld world;
    auto* r = world.Make<Runner>("R");
    r->StartCoroutine(r->Steps("a"));
    // The exact match shows two things: the routine ran to its first wait inside the call, and the
    // object's own Start has not run yet.
    EXPECT_EQ(r->log, (std::vector<std::string>{"a:start"}));
    world.Frame();
    EXPECT_TRUE(Has(r->log, "a:frame"));
    // 0.9 s falls short of the one-second wait, and 0.2 s more makes 1.1 s, which leaves room for
    // the frame step on both sides.
    world.RunSeconds(0.9f);
    EXPECT_FALSE(Has(r->log, "a:second"));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(Has(r->log, "a:second"));
}

TEST(Routines, ScaledWaitsHoldAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    TestWorld world;
    auto* r = world.Make<Runner>("R");
    r->StartCoroutine(r->Steps("a"));
    r->StartCoroutine(r->Realtime());
    // Takes the stepping routine past its frame wait, so it is already in the scaled wait when
    // time stops.
    world.Frame();
    Time::timeScale = 0.0f;
    world.RunSeconds(3.0f);
    EXPECT_TRUE(Has(r->log, "realtime"));
    EXPECT_FALSE(Has(r->log, "a:second"));
    Time::timeScale = 1.0f;
    world.RunSeconds(1.1f);
    EXPECT_TRUE(Has(r->log, "a:second"));
}

TEST(Routines, EndWhenTheObjectIsHiddenOrDestroyed) {
    TestWorld world;
    auto* hidden = world.Make<Runner>("H");
    auto* destroyed = world.Make<Runner>("D");
    hidden->StartCoroutine(hidden->Steps("h"));
    destroyed->StartCoroutine(destroyed->Steps("d"));
    hidden->gameObject()->SetActive(false);
    Object::Destroy(destroyed->gameObject());
    world.Frame();
    // Showing the object again must not revive a routine that ended when it was hidden.
    hidden->gameObject()->SetActive(true);
    world.RunSeconds(2.0f);
    EXPECT_FALSE(Has(hidden->log, "h:frame"));
    // Covers the destroyed object as well, whose log is not read after it is gone.
    EXPECT_EQ(Engine::Get().RunningRoutineCount(), 0u);
    // An inactive object cannot start one.
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(hidden->StartCoroutine(hidden->Steps("x")));
}

TEST(Routines, StopAllFromInsideFinishesToTheNextWaitAndSparesLaterRoutines) {
    TestWorld world;
    auto* r = world.Make<Runner>("R");
    r->StartCoroutine(r->Steps("early"));
    r->StartCoroutine(r->StopsAll());
    world.RunSeconds(2.0f);
    EXPECT_TRUE(Has(r->log, "stopper:after-stop"));
    EXPECT_FALSE(Has(r->log, "stopper:never"));
    EXPECT_FALSE(Has(r->log, "early:frame"));
    // "later" was started after the stop, so it is spared; one frame plus one second fits in the 2
    // s run.
    EXPECT_TRUE(Has(r->log, "later:second"));
}

TEST(Routines, NestedRoutineResumesItsCallerAndExceptionsAreLogged) {
    TestWorld world;
    auto* r = world.Make<Runner>("R");
    r->StartCoroutine(r->Outer());
    r->StartCoroutine(r->Throws());
    // The inner wait is 0.5 s: nothing at 0.4 s, both entries by 0.6 s.
    world.RunSeconds(0.4f);
    EXPECT_FALSE(Has(r->log, "inner"));
    world.RunSeconds(0.2f);
    EXPECT_EQ(r->log.back(), "outer");
    EXPECT_TRUE(TestWorld::Logged("routine failed"));
}

// A wait condition is game code too: it may hide, stop or destroy its routine's owner while the engine polls
// it.
TEST(Routines, WaitConditionThatEndsItsOwnRoutineIsSafe) {
    struct Case {
        const char* name;
        void (*act)(Runner*);
    };
    const Case cases[] = {
        {"hide", [](Runner* r) { r->gameObject()->SetActive(false); }},
        {"stop-all", [](Runner* r) { r->StopAllCoroutines(); }},
        {"destroy-now", [](Runner* r) { Object::DestroyImmediate(r->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto* r = world.Make<Runner>("R");
        auto* other = world.Make<Runner>("O");
        // The lambda captures nothing and takes its data as parameters, because parameters are
        // copied into the coroutine's frame while captures stay in the lambda object.
        auto watcher = [](Runner* self, void (*act)(Runner*)) -> Routine {
            co_await WaitUntil([self, act] {
                // The routine is ended while its own condition is still running; the true returned
                // afterwards must not resume it.
                act(self);
                return true;
            });
            self->log.push_back("resumed");
        };
        // Started first, so the other object's routine is the one polled after it.
        r->StartCoroutine(watcher(r, c.act));
        other->StartCoroutine(other->Steps("o"));
        world.RunFrames(2);
        EXPECT_FALSE(Has(r->log, "resumed"));
        EXPECT_TRUE(Has(other->log, "o:frame"));  // the routine after it still runs that frame
    }
}

TEST(Routines, EveryStartOfANewSceneRunsBeforeEndOfFrameRoutines) {
    TestWorld world;
    std::vector<std::string> order;
    SceneManager::ClearBuild();
    // Member functions of a local class cannot use the enclosing function's automatic variables,
    // so they reach the list through a static pointer.
    static std::vector<std::string>* sink = nullptr;
    sink = &order;
    struct First : MonoBehaviour {
        void Awake() override {
            auto routine = [](First* self) -> Routine {
                co_await WaitForEndOfFrame{};
                sink->push_back("eof");
                (void)self;
            };
            // Started in Awake, before either Start, so the end-of-frame wait is already pending
            // when the Starts run.
            StartCoroutine(routine(this));
        }
        void Start() override { sink->push_back("start1"); }
    };
    struct Second : MonoBehaviour {
        void Start() override { sink->push_back("start2"); }
    };
    SceneManager::AddToBuild("S", [](Scene& s) {
        s.CreateObject("a").AddComponent<First>();
        s.CreateObject("b").AddComponent<Second>();
    });
    SceneManager::LoadScene("S");
    world.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"start1", "start2", "eof"}));
    // The scene list is static; clearing it keeps "S" out of later tests.
    SceneManager::ClearBuild();
}

}  // namespace
