/*
 * Drives state machines, animation clips and particle systems through simulated time and checks
 * what they report after each step. Every test builds its own world and component, then alternates
 * direct calls with frames or seconds of running. Many end times are bracketed by one check just
 * before the expected moment and one just after it, so frame rounding does not decide the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

using Mode = Animator::Condition::Mode;

// An obstacle's reaction: idle until one of its collision triggers, then a short wobble back to idle.
Animator* MakeObstacle(TestWorld& world) {
    auto* animator = world.Make<Animator>("Obstacle");
    animator->AddState("Idle");
    // The 0.5 is the state's length in seconds, which the exit transitions below measure against.
    animator->AddState("Wobble", 0.5f, false);
    animator->AddState("Wobble90", 0.5f, false);
    animator->AddParameter("Collided Trigger", AnimatorControllerParameterType::Trigger);
    animator->AddParameter("Collided 90 Degrees Trigger", AnimatorControllerParameterType::Trigger);
    // The empty source name lets this transition start from Idle without naming it. The trigger
    // alone decides when it fires, with no wait for Idle to end.
    animator->AddTransition({"", "Wobble", {{Mode::If, "Collided Trigger", 0.0f}}, -1.0f});
    animator->AddTransition({"", "Wobble90", {{Mode::If, "Collided 90 Degrees Trigger", 0.0f}}, -1.0f});
    // With no condition, the 1.0 alone times the return: the state must have run its full length
    // once, here 0.5 seconds.
    animator->AddTransition({"Wobble", "Idle", {}, 1.0f});
    animator->AddTransition({"Wobble90", "Idle", {}, 1.0f});
    return animator;
}

}  // namespace

TEST(Animator, TriggersAreUsedUpByTheTransitionTheyTake) {
    TestWorld world;
    Animator* animator = MakeObstacle(world);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Collided 90 Degrees Trigger");
    EXPECT_TRUE(animator->IsTriggerSet("Collided 90 Degrees Trigger"));
    // Setting the trigger only stores it. The transition is taken, and the trigger cleared, when a
    // frame runs.
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Wobble90");
    EXPECT_FALSE(animator->IsTriggerSet("Collided 90 Degrees Trigger"));
    // 0.45 seconds falls short of the 0.5 second state; the further 0.1 makes 0.55 and carries it
    // past the end.
    world.RunSeconds(0.45f);
    EXPECT_EQ(animator->currentStateName(), "Wobble90");
    world.RunSeconds(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger(Animator::StringToHash("Collided Trigger"));
    // Set by hash and reset by name, both reach the same parameter. The reset comes before any
    // frame, so no transition sees the trigger.
    animator->ResetTrigger("Collided Trigger");
    world.Frame();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The history records each SetTrigger call by name, even one made by hash and one withdrawn
    // before it was used.
    EXPECT_EQ(animator->triggerHistory(),
              (std::vector<std::string>{"Collided 90 Degrees Trigger", "Collided Trigger"}));
}

TEST(Animator, ParametersByNameAndIdWithTheirTypes) {
    TestWorld world;
    auto* animator = world.Make<Animator>("Main Camera");
    // No parameter was declared here: the first Set call creates it and fixes its type.
    animator->SetBool("IsGarajOpen", true);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("IsGarajOpen")));
    // Reading a parameter that was never set gives false.
    EXPECT_FALSE(animator->GetBool("IsLevelOpen"));
    animator->SetFloat("Speed", 2.5f);
    animator->SetInteger("Gear", 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Gear"), 3);

    animator->SetFloat("IsGarajOpen", 1.0f);  // a bool stays a bool
    EXPECT_TRUE(TestWorld::Logged("parameter 'IsGarajOpen' is a Bool, not a Float"));
    EXPECT_TRUE(animator->GetBool("IsGarajOpen"));

    // A trigger no transition takes stays set (no controller here).
    animator->SetTrigger("Pulse");
    world.RunFrames(5);
    EXPECT_TRUE(animator->IsTriggerSet("Pulse"));

    // Disabling puts everything back unless the state is kept.
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->GetBool("IsGarajOpen"));
    EXPECT_FALSE(animator->IsTriggerSet("Pulse"));
    // The flag has to be set before the disable it should affect. The earlier disable has already
    // cleared the bool, so it is set again below.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetEnabled(true);
    animator->SetBool("IsGarajOpen", true);
    animator->SetEnabled(false);
    EXPECT_TRUE(animator->GetBool("IsGarajOpen"));
}

TEST(Animator, BoolConditionsAndPlayByName) {
    TestWorld world;
    auto* animator = world.Make<Animator>("Menu");
    animator->AddState("Closed");
    animator->AddState("Garage");
    // The two transitions test opposite values of one bool, so at most one of them can apply at a
    // time.
    animator->AddTransition({"Closed", "Garage", {{Mode::If, "IsGarajOpen", 0.0f}}, -1.0f});
    animator->AddTransition({"Garage", "Closed", {{Mode::IfNot, "IsGarajOpen", 0.0f}}, -1.0f});
    animator->SetBool("IsGarajOpen", true);
    world.Frame();
    EXPECT_TRUE(animator->IsInState("Garage"));
    // Unlike a trigger, a bool is not used up: it stays true, and the way back needs false, so
    // more frames do not leave Garage.
    world.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Garage"));
    animator->SetBool("IsGarajOpen", false);
    world.Frame();
    EXPECT_TRUE(animator->IsInState("Closed"));

    // An unknown state name is logged and leaves the current state alone.
    animator->Play("Nowhere");
    EXPECT_TRUE(TestWorld::Logged("state 'Nowhere' could not be found"));
    EXPECT_TRUE(animator->IsInState("Closed"));
    // The 0.5 is a fraction of the state's length, and both state and position can be read at
    // once, without a frame in between.
    animator->Play("Garage", -1, 0.5f);
    EXPECT_TRUE(animator->IsInState("Garage"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    // A disabled animator holds its state.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetEnabled(false);
    world.Frame();
    EXPECT_TRUE(animator->IsInState("Garage"));
}

TEST(Animation, ClipsPlayByNameAndEndByTheirWrapMode) {
    TestWorld world;
    GameObject& panel = world.Create("MultixPanel");
    // The panel stays inactive while its clips are added, so the default clip is in place when
    // activation starts it.
    panel.SetActive(false);
    auto* animation = panel.AddComponent<Animation>();
    animation->clip = AnimationClip::Make("Swing", 1.0f, WrapMode::Loop);
    animation->AddClip(AnimationClip::Make("Pop", 0.5f));
    animation->AddClip(AnimationClip::Make("Hold", 0.5f, WrapMode::ClampForever));
    EXPECT_FALSE(animation->isPlaying());

    panel.SetActive(true);  // plays the default clip by itself
    EXPECT_TRUE(animation->IsPlaying("Swing"));
    // 2.5 seconds takes the one second looping clip through two and a half rounds.
    world.RunSeconds(2.5f);
    EXPECT_TRUE(animation->IsPlaying("Swing"));

    // Disabling holds the clip where it is.
    animation->SetEnabled(false);
    const float held = animation->GetTime("Swing");
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(animation->GetTime("Swing"), held);
    // A disabled component still reports its clip as playing; only the clip's time stands still.
    EXPECT_TRUE(animation->isPlaying());
    animation->SetEnabled(true);

    // Play replaces the running clip. Pop was made without a wrap mode, so it ends by itself after
    // its 0.5 seconds.
    EXPECT_TRUE(animation->Play("Pop"));
    EXPECT_FALSE(animation->IsPlaying("Swing"));
    world.RunSeconds(0.45f);
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    world.RunSeconds(0.1f);
    EXPECT_FALSE(animation->isPlaying());

    EXPECT_TRUE(animation->Play("Hold"));
    // Twice the clip's length: ClampForever pins the time at 0.5 and still counts as playing, so
    // only Stop or another clip ends it.
    world.RunSeconds(1.0f);
    EXPECT_TRUE(animation->IsPlaying("Hold"));
    EXPECT_FLOAT_EQ(animation->GetTime("Hold"), 0.5f);
    // A failed Play returns false and does not interrupt the current clip.
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->IsPlaying("Hold"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST(ParticleSystem, CountsParticlesByRateAndLifetime) {
    TestWorld world;
    GameObject& exhaust = world.Create("Exhaust");
    exhaust.SetActive(false);
    auto* particles = exhaust.AddComponent<ParticleSystem>();
    // Without this, activating the object below could start the system before the explicit Play.
    particles->main.playOnAwake = false;
    particles->main.startLifetime = 1.0f;
    particles->emission.rateOverTime = 30.0f;
    particles->emission.bursts.push_back({0.0f, 5});
    exhaust.SetActive(true);
    EXPECT_TRUE(particles->isStopped());

    particles->Play();
    EXPECT_TRUE(particles->isPlaying());
    world.Frame();
    EXPECT_EQ(particles->particleCount(), 5);  // the burst at the start; the rate owes half a particle
    world.RunSeconds(2.0f);
    // In a steady state a rate of 30 with a lifetime of 1 keeps 30 out (the burst has died).
    EXPECT_NEAR(particles->particleCount(), 30, 1);

    // A plain Stop ends emission but lets living particles finish. None lives longer than 1
    // second, so 1.05 seconds empties the system.
    particles->Stop();
    EXPECT_TRUE(particles->isPlaying());  // until the last one died
    EXPECT_FALSE(particles->isEmitting());
    world.RunSeconds(1.05f);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_TRUE(particles->isStopped());

    particles->Play();
    world.RunSeconds(0.5f);
    // After half a second the rate has not yet built up to its steady 30, so a system still
    // running would change its count during the next second.
    particles->Pause();
    const int paused = particles->particleCount();
    world.RunSeconds(1.0f);
    EXPECT_EQ(particles->particleCount(), paused);
    EXPECT_TRUE(particles->isPaused());
    // Deactivating clears the particles and turns a paused system into a stopped one.
    exhaust.SetActive(false);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_TRUE(particles->isStopped());
    // Only the two Play calls count; activation and Pause add nothing.
    EXPECT_EQ(particles->playCount(), 2);
}

TEST(ParticleSystem, OneShotEffectEndsAfterItsDurationAndChildrenFollow) {
    TestWorld world;
    GameObject& hit = world.Create("HitParticle");
    auto* parent = hit.AddComponent<ParticleSystem>();
    GameObject& sparks = world.Create("Sparks", &hit);
    auto* child = sparks.AddComponent<ParticleSystem>();
    for (ParticleSystem* system : {parent, child}) {
        system->main.loop = false;
        system->main.duration = 0.5f;
        system->main.startLifetime = 0.25f;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts.push_back({0.0f, 3});
    }
    // The systems were added to active objects before being configured, so both are stopped and
    // emptied first. The first argument extends the call to the child.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // 0.1 seconds is within the 0.25 second lifetime, so the whole burst is still out.
    world.RunSeconds(0.1f);
    EXPECT_EQ(child->particleCount(), 3);
    // At 0.7 seconds in total, both the 0.5 second duration and the particles' lifetime are over,
    // and without looping nothing restarts.
    world.RunSeconds(0.6f);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());

    parent->main.maxParticles = 4;
    // Ten are requested but the cap admits four. Emitting also makes the stopped system count as
    // playing until those particles die, within 0.3 seconds.
    parent->Emit(10);
    EXPECT_EQ(parent->particleCount(), 4);
    EXPECT_TRUE(parent->isPlaying());
    world.RunSeconds(0.3f);
    EXPECT_TRUE(parent->isStopped());
}
