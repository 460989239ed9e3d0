/*
 * Checks audio playback by its reported state and position, with clips made from just a name and a
 * length and time advanced by the test world. The tests cover when a source starts, pauses and
 * ends, and how its volume is worked out. Listener volume, listener pause, the time scale and the
 * play history are static state that tests change without restoring, so each test relies on
 * starting from defaults.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The clip is assigned once the source already exists, so it does not start by itself; tests call
// Play.
AudioSource* MakeSource(TestWorld& world, float clipLength, const char* name = "Speaker") {
    auto* source = world.Make<AudioSource>(name);
    source->clip = AudioClip::Make("clip", clipLength);
    return source;
}

}  // namespace

TEST(AudioSource, PlaysForTheClipLengthOverPitch) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float overAt;
    };
    // Playing time is the clip length over the pitch's absolute value: one second at pitch 2 or -2
    // lasts 0.5 seconds, at 0.5 it lasts 2. Each case looks 0.05 seconds before that and 0.02
    // after.
    for (const Case c : {Case{1.0f, 0.95f, 1.02f}, Case{2.0f, 0.45f, 0.52f}, Case{-2.0f, 0.45f, 0.52f},
                         Case{0.5f, 1.95f, 2.02f}}) {
        TestWorld world;
        AudioSource* source = MakeSource(world, 1.0f);
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        world.RunSeconds(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        world.RunSeconds(c.overAt - c.stillPlayingAt);
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
        // A finished source goes back to position 0 instead of resting at the clip's end.
        EXPECT_EQ(source->time(), 0.0f) << c.pitch;
    }
}

TEST(AudioSource, RunsOnTheFrameClockWhateverTheTimeScale) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 0.5f);
    // A zero scale freezes scaled time, yet the 0.5 second clip must still end within 0.6 seconds.
    Time::timeScale = 0.0f;
    source->Play();
    world.RunSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, LoopKeepsPlayingAndWrapsItsPosition) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 0.4f);
    source->loop = true;
    source->Play();
    // Seven and a half rounds of the 0.4 second clip; the position must wrap to stay below the
    // length.
    world.RunSeconds(3.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.0f);
    EXPECT_LT(source->time(), 0.4f);
}

TEST(AudioSource, ZeroLengthClipStopsAtOnceEvenLooping) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 0.0f);
    source->loop = true;
    source->Play();
    // Checked before any frame has run: Play itself must leave an empty clip stopped.
    EXPECT_FALSE(source->isPlaying());
    world.Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, PauseHoldsThePositionUntilUnPause) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 1.0f);
    source->Play();
    world.RunSeconds(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The wait is longer than the half second left, so a position that kept moving would have
    // reached the end.
    world.RunSeconds(2.0f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());

    // A source started and paused at once (the parking sensor's levels) stays silent until resumed.
    source->Play();
    source->Pause();
    world.RunSeconds(2.0f);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSource, DelayedPlayCountsAsPlayingWhileItWaits) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 0.5f);
    source->PlayDelayed(1.0f);
    // Still inside the one second delay: playing, but at position 0. At 1.3 seconds the clip is
    // 0.3 in, and by 1.6 it has passed its end at 1.5.
    world.RunSeconds(0.9f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    world.RunSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 0.02f);
    world.RunSeconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, OneShotsAreRecordedAndPlayOverTheClip) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 5.0f, "Horn");
    source->volume = 0.8f;
    AudioListener::volume = 0.5f;
    auto beep = AudioClip::Make("beep", 0.25f);
    source->PlayOneShot(beep, 0.5f);
    source->PlayOneShot(beep);
    EXPECT_EQ(source->oneShotCount(), 2);
    ASSERT_EQ(source->recentOneShots().size(), 2u);
    EXPECT_EQ(source->recentOneShots()[0], "beep");
    // The five second clip was never started, so the one-shots alone make the source count as
    // playing, until their 0.25 seconds are over.
    EXPECT_TRUE(source->isPlaying());

    const auto& history = AudioSource::History();
    // The history is shared by all sources, so exactly two entries means it was empty when this
    // test began.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].source, "Horn");
    EXPECT_EQ(history[0].clip, "beep");
    EXPECT_TRUE(history[0].oneShot);
    // Source volume, listener volume and the shot's own scale multiply: 0.8 x 0.5 x 0.5 = 0.2. The
    // second shot has a scale of 1 and gives 0.4.
    EXPECT_FLOAT_EQ(history[0].volume, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(history[1].volume, 0.8f * 0.5f);

    world.RunSeconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    // A null clip is logged and not counted.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(TestWorld::Logged("PlayOneShot was called with a null AudioClip."));
    EXPECT_EQ(source->oneShotCount(), 2);
}

TEST(AudioSource, MasterVolumeMuteAndClampingMakeTheEffectiveVolume) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    source->volume = 0.6f;
    AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.3f);
    AudioListener::volume = 3.0f;
    // The listener's 3.0 counts as 1, giving 0.6 and not 1.8.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.6f);
    source->mute = true;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
}

TEST(AudioSource, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    TestWorld world;
    AudioSource* held = MakeSource(world, 0.5f, "Held");
    AudioSource* free = MakeSource(world, 0.5f, "Free");
    free->ignoreListenerPause = true;
    held->Play();
    free->Play();
    AudioListener::pause = true;
    world.RunSeconds(1.0f);
    // Unlike a source's own Pause, a listener pause leaves isPlaying true while the position
    // stands still.
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FALSE(free->isPlaying());
    AudioListener::pause = false;
    // The pause came before any frame, so the held source has its full 0.5 seconds left.
    world.RunSeconds(0.6f);
    EXPECT_FALSE(held->isPlaying());
}

TEST(AudioSource, EnableAndActivityStartAndStopPlayback) {
    TestWorld world;
    GameObject& go = world.Create("Spot");
    go.SetActive(false);
    auto* source = go.AddComponent<AudioSource>();
    source->clip = AudioClip::Make("fill", 1.0f);
    source->loop = true;

    go.SetActive(true);  // plays on awake
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(TestWorld::Logged("Can not play a disabled audio source"));
    // Enabling starts playback again through playOnAwake, not through the Play call refused above.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    go.SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    source->playOnAwake = false;
    go.SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, SurvivesBeingDestroyedWhilePlaying) {
    TestWorld world;
    AudioSource* source = MakeSource(world, 1.0f);
    source->Play();
    // The pointer is not used after this; the frames run with the playing source gone.
    Object::Destroy(source->gameObject());
    world.RunFrames(3);
    // This creates a temporary object under a fixed name, which is removed once the 0.2 second
    // clip is over.
    AudioSource::PlayClipAtPoint(AudioClip::Make("boom", 0.2f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    world.RunSeconds(0.3f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}
