/*
 * Exercises delayed calls made by name: behaviours schedule their own operations, a simulated
 * world runs frames, and counters show what fired. Two small behaviours register their operations
 * in a MethodTable, which ties the string given to Invoke to a member function. The tests schedule
 * calls, may change the state of time or of the object, run a stretch of seconds and only then
 * read the counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Counter : public MonoBehaviour {
    ENGINE_METHODS(Counter)
public:
    int fired = 0;
    int other = 0;
    void Fire() { ++fired; }
    void Other() { ++other; }
};
void Counter::Methods(MethodTable<Counter>& m) {
    m.Add("Fire", &Counter::Fire);
    m.Add("Other", &Counter::Other);
}

// A second class with an operation of the same name: tables are per class.
class Echo : public MonoBehaviour {
    ENGINE_METHODS(Echo)
public:
    int fired = 0;
    // Adds 10 where Counter adds 1, so a call that reached the wrong class would show up in the
    // totals.
    void Fire() { fired += 10; }
};
void Echo::Methods(MethodTable<Echo>& m) {
    m.Add("Fire", &Echo::Fire);
}

struct InvokeCase {
    const char* name;
    std::function<void(Counter&)> during;  // applied right after scheduling
    float seconds;                         // of frames run afterwards
    int expected;
};

TEST(Invocation, FiresInScaledTimeWhateverTheObjectsState) {
    const std::vector<InvokeCase> cases = {
        {"fires after its delay", [](Counter&) {}, 1.05f, 1},
        {"not before its delay", [](Counter&) {}, 0.9f, 0},
        {"time scale 0 holds it", [](Counter&) { Time::timeScale = 0.0f; }, 5.0f, 0},
        {"half speed takes twice as long", [](Counter&) { Time::timeScale = 0.5f; }, 2.1f, 1},
        {"hidden object still fires", [](Counter& c) { c.gameObject()->SetActive(false); }, 1.1f, 1},
        {"disabled component still fires", [](Counter& c) { c.SetEnabled(false); }, 1.1f, 1},
        {"destroyed component does not", [](Counter& c) { Object::Destroy(&c); }, 1.1f, 0},
        {"cancel by name cancels every call of it",
         [](Counter& c) {
             c.Invoke("Fire", 0.5f);
             c.CancelInvoke("Fire");
         },
         2.0f, 0},
        {"several calls of one name coexist", [](Counter& c) { c.Invoke("Fire", 0.2f); }, 1.1f, 2},
    };
    for (const auto& tc : cases) {
        TestWorld world;
        Counter* counter = world.Make<Counter>("C");
        // Each row starts with this 1 s call. In the half-speed row, 2.1 s of frames give 1.05 s
        // of game time, just enough to fire it.
        counter->Invoke("Fire", 1.0f);
        tc.during(*counter);
        world.RunSeconds(tc.seconds);
        // The component may be gone by now, so it is looked up again instead of reading the old
        // pointer. The argument true must include hidden objects, or the hidden row would read 0.
        Counter* alive =
            FindObjectsOfType<Counter>(true).empty() ? nullptr : FindObjectsOfType<Counter>(true)[0];
        EXPECT_EQ(alive ? alive->fired : 0, tc.expected) << tc.name;
    }
}

TEST(Invocation, CancelByNameLeavesOtherNamesAndRepeatingRepeats) {
    TestWorld world;
    Counter* c = world.Make<Counter>("C");
    c->Invoke("Fire", 0.5f);
    c->Invoke("Other", 0.5f);
    c->CancelInvoke("Fire");
    EXPECT_FALSE(c->IsInvoking("Fire"));
    EXPECT_TRUE(c->IsInvoking("Other"));
    world.RunSeconds(1.0f);
    EXPECT_EQ(c->fired, 0);
    EXPECT_EQ(c->other, 1);

    c->InvokeRepeating("Fire", 0.0f, 1.0f);
    world.RunSeconds(3.5f);
    EXPECT_EQ(c->fired, 4);  // at 0, 1, 2 and 3 s
    // Without a name, the cancel also ends the repeating call; two more seconds would otherwise
    // push the count past 4.
    c->CancelInvoke();
    world.RunSeconds(2.0f);
    EXPECT_EQ(c->fired, 4);
}

TEST(Invocation, NamesResolvePerClassAndUnknownNamesWarnOnce) {
    TestWorld world;
    // Both behaviours sit on one object, so the object alone cannot decide which Fire is meant.
    auto& go = world.Create("Both");
    auto* counter = go.AddComponent<Counter>();
    auto* echo = go.AddComponent<Echo>();
    counter->Invoke("Fire", 0.1f);
    echo->Invoke("Fire", 0.1f);
    counter->Invoke("NoSuchMethod", 0.1f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(counter->fired, 1);
    EXPECT_EQ(echo->fired, 10);
    int warnings = 0;
    for (const auto& e : Debug::Captured())
        if (e.message.find("NoSuchMethod") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
