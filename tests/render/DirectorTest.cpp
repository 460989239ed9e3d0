/*
 * Plays short timelines on a PlayableDirector and checks which signals reach their receiver, when,
 * and in what state the director ends. The receiver writes down each call with the game time, and
 * most tests compare that record with the signals expected for the seconds run. Build sets up the
 * usual timeline: two seconds long, with signals at 0, 0.5 and 1, on an inactive object.
 * Activating that object starts playback, so wrap mode, extra signals and listeners are normally
 * set before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Stands for the menu controller that a cutscene calls into.
class Cutscene : public MonoBehaviour {
    // Declares the Methods function defined below the class, which gives signals their access to
    // these methods by name.
    ENGINE_METHODS(Cutscene)
public:
    // Runs in step with times: Note appends to both, so entry i of one belongs to entry i of the
    // other.
    std::vector<std::string> calls;
    std::vector<float> times;
    // When null, End only records its call. Kill uses the pointer without a check, so it must be
    // set before a Kill signal can fire.
    PlayableDirector* stopOnCall = nullptr;
    void Enter() { Note("Enter"); }
    void End() {
        Note("End");
        if (stopOnCall) stopOnCall->Stop();
    }
    void Kill() {
        Note("Kill");
        // The game object is reached through the director, so this line has to come before the
        // director itself is destroyed. After the next line the pointer must not be used again.
        Object::Destroy(stopOnCall->gameObject());
        Object::DestroyImmediate(stopOnCall);
    }
    void Say(std::string what) { Note("Say " + what); }

private:
    void Note(const std::string& call) {
        calls.push_back(call);
        times.push_back(Time::time);
    }
};
// The strings here are the names passed to AddSignal. A new method needs an entry before a signal
// can call it by name.
void Cutscene::Methods(MethodTable<Cutscene>& m) {
    m.Add("Enter", &Cutscene::Enter);
    m.Add("End", &Cutscene::End);
    m.Add("Kill", &Cutscene::Kill);
    m.Add("Say", &Cutscene::Say);
}

// Holds plain pointers to objects that live in the TestWorld, so a Fixture must not be used after
// its world is gone. The menu sits on its own object and stays active when the timeline is hidden.
struct Fixture {
    Cutscene* menu;
    PlayableDirector* director;
    int stoppedCount = 0;
};

// A director built inactive, as a scene holds a cutscene until it is shown.
Fixture Build(TestWorld& world, DirectorWrapMode mode) {
    Fixture f;
    f.menu = world.Make<Cutscene>("Menu");
    GameObject& timeline = world.Create("CutsceneTimeLine");
    // Comes before AddComponent, so that the director cannot start playing before its length, mode
    // and signals are set.
    timeline.SetActive(false);
    f.director = timeline.AddComponent<PlayableDirector>();
    f.director->duration = 2.0;
    f.director->extrapolationMode = mode;
    // Added out of time order on purpose of the check: End at 1.0 goes in first, yet the tests
    // expect Enter, Say hello, End.
    f.director->AddSignal(1.0, f.menu, "End");
    f.director->AddSignal(0.0, f.menu, "Enter");
    f.director->AddSignal(0.5, f.menu, "Say", std::string("hello"));
    return f;
}

}  // namespace

TEST(PlayableDirector, SignalsFireOnceAtTheirTimesAndStoppedEndsIt) {
    TestWorld world;
    Fixture f = Build(world, DirectorWrapMode::None);
    int stopped = 0;
    f.director->stopped.Add([&](PlayableDirector* d) {
        EXPECT_EQ(d, f.director);
        ++stopped;
    });
    // A frame passes while the timeline is still inactive, and not even the signal at time 0 may
    // fire.
    world.Frame();
    EXPECT_TRUE(f.menu->calls.empty());

    f.director->gameObject()->SetActive(true);  // plays on awake
    EXPECT_EQ(f.director->state(), PlayState::Playing);
    world.RunSeconds(1.9f);
    // An ASSERT, because the lines below index times and need three entries.
    ASSERT_EQ(f.menu->calls, (std::vector<std::string>{"Enter", "Say hello", "End"}));
    // Each within a frame after its time, counted from the frame the director started in.
    const float start = f.menu->times[0];
    EXPECT_NEAR(f.menu->times[1] - start, 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(f.menu->times[2] - start, 1.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(stopped, 0);

    // This brings the total to about 2.1 seconds, past the length of 2. Mode None then stops the
    // director, calls stopped once and puts the time back to 0.
    world.RunSeconds(0.2f);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(f.director->state(), PlayState::Paused);
    EXPECT_FALSE(f.director->isRunning());
    EXPECT_EQ(f.director->time(), 0.0);
    world.RunSeconds(3.0f);
    EXPECT_EQ(f.menu->calls.size(), 3u);
    EXPECT_EQ(stopped, 1);
}

TEST(PlayableDirector, WrapModesAtTheEnd) {
    {
        TestWorld world;
        Fixture f = Build(world, DirectorWrapMode::Hold);
        f.director->gameObject()->SetActive(true);
        world.RunSeconds(5.0f);
        EXPECT_EQ(f.director->state(), PlayState::Playing);
        // Hold keeps the time at the length, while the director still counts as playing.
        EXPECT_DOUBLE_EQ(f.director->time(), 2.0);
        EXPECT_EQ(f.menu->calls.size(), 3u);
    }
    {
        TestWorld world;
        Fixture f = Build(world, DirectorWrapMode::Loop);
        f.director->gameObject()->SetActive(true);
        world.RunSeconds(4.8f);  // two passes and a bit: every signal twice, the start ones three times
        EXPECT_EQ(f.director->state(), PlayState::Playing);
        EXPECT_EQ(f.menu->calls, (std::vector<std::string>{"Enter", "Say hello", "End", "Enter", "Say hello",
                                                           "End", "Enter", "Say hello"}));
        // The third pass stands near 4.8 - 4.0 = 0.8, past the signal at 0.5 and short of the one
        // at 1.0.
        EXPECT_LT(f.director->time(), 2.0);
    }
}

TEST(PlayableDirector, PauseResumeAndTheClocks) {
    TestWorld world;
    Fixture f = Build(world, DirectorWrapMode::Hold);
    f.director->gameObject()->SetActive(true);
    world.RunSeconds(0.3f);
    f.director->Pause();
    // If paused time counted, the signal at 0.5 would fire here. After Resume the clock goes on
    // from 0.3 to about 0.6 and passes it.
    world.RunSeconds(2.0f);
    EXPECT_EQ(f.menu->calls, std::vector<std::string>{"Enter"});
    f.director->Resume();
    world.RunSeconds(0.3f);
    EXPECT_EQ(f.menu->calls.size(), 2u);

    // Game time stands still at time scale 0; unscaled game time does not.
    Time::timeScale = 0.0f;
    world.RunSeconds(1.0f);
    EXPECT_EQ(f.menu->calls.size(), 2u);
    f.director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    // The clock is switched during playback and continues from about 0.6 to 1.1, so End at 1.0
    // fires.
    world.RunSeconds(0.5f);
    EXPECT_EQ(f.menu->calls.size(), 3u);
}

TEST(PlayableDirector, SetTimeSkipsSignalsAndReplaysLaterOnes) {
    TestWorld world;
    Fixture f = Build(world, DirectorWrapMode::Hold);
    f.director->gameObject()->SetActive(true);
    // Jumping to 0.75 before the first frame passes over Enter and Say hello without firing them.
    // Half a second later the time is about 1.25 and only End has been called.
    f.director->SetTime(0.75);
    world.RunSeconds(0.5f);
    EXPECT_EQ(f.menu->calls, (std::vector<std::string>{"End"}));
    // Going back makes later signals due again: from 0.2 to about 0.7 the one at 0.5 fires a
    // second time, while End is not reached.
    f.director->SetTime(0.2);
    world.RunSeconds(0.5f);
    EXPECT_EQ(f.menu->calls, (std::vector<std::string>{"End", "Say hello"}));
}

TEST(PlayableDirector, HidingStopsItAndShowingPlaysItAgain) {
    TestWorld world;
    Fixture f = Build(world, DirectorWrapMode::Hold);
    int stopped = 0;
    f.director->stopped.Add([&](PlayableDirector*) { ++stopped; });
    f.director->gameObject()->SetActive(true);
    world.RunSeconds(0.7f);
    f.director->gameObject()->SetActive(false);  // the skip button hides the timeline
    EXPECT_EQ(stopped, 1);
    world.RunSeconds(1.0f);
    EXPECT_EQ(f.menu->calls.size(), 2u);
    f.director->gameObject()->SetActive(true);
    world.RunSeconds(0.1f);
    // Showing the object again starts from time 0 instead of resuming at 0.7, so Enter is called
    // anew.
    EXPECT_EQ(f.menu->calls.back(), "Enter");

    // The flag is read at each showing, not just the first, so clearing it now keeps the next
    // activation from playing.
    f.director->playOnAwake = false;
    f.director->gameObject()->SetActive(false);
    f.director->gameObject()->SetActive(true);
    EXPECT_FALSE(f.director->isRunning());
    f.director->SetEnabled(false);
    // Play has no effect on a disabled director, even though its object is active.
    f.director->Play();
    EXPECT_FALSE(f.director->isRunning());
}

TEST(PlayableDirector, SignalsMayStopOrDestroyTheDirector) {
    {
        TestWorld world;
        Fixture f = Build(world, DirectorWrapMode::Hold);
        // Shares its time with End but was added later, so it comes second. End stops the
        // director, and the remaining signal of the same moment must be dropped.
        f.director->AddSignal(1.0, f.menu, "Say", std::string("late"));
        f.menu->stopOnCall = f.director;
        f.director->gameObject()->SetActive(true);
        world.RunSeconds(1.5f);
        EXPECT_EQ(f.menu->calls, (std::vector<std::string>{"Enter", "Say hello", "End"}));
        EXPECT_FALSE(f.director->isRunning());
    }
    {
        TestWorld world;
        Fixture f = Build(world, DirectorWrapMode::Hold);
        // Kill destroys the director while it is still working through its signals. Neither the
        // second signal at 0.6 nor End at 1.0 may follow, and the test does not touch f.director
        // afterwards.
        f.director->AddSignal(0.6, f.menu, "Kill");
        f.director->AddSignal(0.6, f.menu, "Say", std::string("never"));
        f.menu->stopOnCall = f.director;
        f.director->gameObject()->SetActive(true);
        world.RunSeconds(1.5f);
        EXPECT_EQ(f.menu->calls, (std::vector<std::string>{"Enter", "Say hello", "Kill"}));
    }
}

TEST(PlayableDirector, MessagesAndCallbacksAsSignals) {
    TestWorld world;
    Cutscene* menu = world.Make<Cutscene>("Menu");
    auto* director = world.Make<PlayableDirector>("Timeline");
    director->duration = 1.0;
    int callbacks = 0;
    // The target is a game object here, not a component, so the method is looked up by name among
    // the object's components.
    director->AddSignal(0.2, menu->gameObject(), "Say", std::string("message"));
    director->AddSignal(0.3, [&] { ++callbacks; });
    // The exception must be caught and logged inside the director; the signal at 0.5 still has its
    // turn afterwards.
    director->AddSignal(0.4, [] { throw std::runtime_error("broken cue"); });
    director->AddSignal(0.5, menu->gameObject(), "Missing");
    director->Play();
    world.RunSeconds(1.0f);
    EXPECT_EQ(menu->calls, std::vector<std::string>{"Say message"});
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(TestWorld::Logged("broken cue"));
    // Counts signals that came due, not those that succeeded: the one that threw and the one
    // without a receiver are both included.
    EXPECT_EQ(director->firedSignalCount(), 4);
}
