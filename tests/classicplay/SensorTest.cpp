// The parking sensor on a small car: the beep level by the gap, obstacles coming and going, the switch,
// the run's mute and the link to the body's collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/data/Database.h"
#include "classic/play/SensorConnectorForDrivo.h"
#include "classic/play/SensorLock.h"
#include "classic/play/SensorScript.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

using classic::SensorScript;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A car 2 m wide whose beeper hears 4 m to each side; obstacles stand on its right.
struct SensorCar {
    // The pointers below refer to objects created in this world, so they are good only as long as
    // the fixture lives.
    TestWorld world;
    SensorScript* beeper = nullptr;
    std::vector<engine::AudioSource*> beeps;
    engine::GameObject* car = nullptr;

    // Each rate gets one beep, in the order given, so beeps[i] and levels[i] belong together. With
    // link false the car has neither a CarController nor a connector.
    explicit SensorCar(const std::vector<float>& rates, bool link = true) {
        car = &world.Create("Car");
        // There is no floor here. With gravity the car would fall and the gaps to the posts would
        // change during the test.
        car->AddComponent<engine::Rigidbody>()->useGravity = false;
        auto& colliders = world.Create("Colliders", car);
        // The body is 2 m wide and centred, so its right side is at x = 1. The connector test
        // expects this very object, "Body" below "Colliders", to be linked.
        world.Create("Body", &colliders)
            .AddComponent<engine::BoxCollider>(Vector3{2.0f, 1.0f, 4.0f}, Vector3{0.0f, 0.5f, 0.0f});
        auto& sensor = world.Create("Sensor", car);
        // Ten metres wide, so the volume ends at x = 5, 4 m past the body's side. Posts at the
        // gaps used here all stand within it, so a silent case is not just a post out of reach.
        sensor.AddComponent<engine::BoxCollider>(Vector3{10.0f, 1.0f, 12.0f}, Vector3{0.0f, 0.5f, 0.0f})
            ->isTrigger = true;
        beeper = sensor.AddComponent<SensorScript>();
        for (std::size_t i = 0; i < rates.size(); ++i) {
            auto* source =
                world.Create("Beep" + std::to_string(i + 1), &sensor).AddComponent<engine::AudioSource>();
            source->clip = engine::AudioClip::Make("beep", 0.2f);
            source->loop = true;
            // Whatever sounds was therefore started by the sensor and not by the source itself.
            source->playOnAwake = false;
            beeper->levels.push_back({source, rates[i]});
            beeps.push_back(source);
        }
        if (link)
            sensor.AddComponent<classic::SensorConnectorForDrivo>()->carController =
                car->AddComponent<sdk::CarController>();
    }
    engine::GameObject& Obstacle(float gap, const std::string& name = "Post") {
        auto& post = world.Create(name);
        // The post's centre is half the car's width, the gap and half the post's width from the
        // middle. A gap of 0.45 gives x = 1.55, so the near face is at 1.45. A negative gap pushes
        // the post into the body.
        post.transform()->SetPosition({1.0f + gap + 0.1f, 0.5f, 0.0f});
        post.AddComponent<engine::BoxCollider>(Vector3{0.2f, 1.0f, 0.2f});
        return post;
    }
    // The beep that sounds (1-based), 0 for silence.
    int Sounding() const {
        int playing = 0;
        // Two or more beeps at once give -1, which matches no level, so a test for a given level
        // also proves that the others are quiet.
        for (std::size_t i = 0; i < beeps.size(); ++i)
            if (beeps[i]->isPlaying()) playing = playing ? -1 : static_cast<int>(i) + 1;
        return playing;
    }
};

TEST(ClassicSensor, TheFirstLevelWhoseRateExceedsTheRatioSounds) {
    struct Case {
        std::vector<float> rates;
        float gap;
        int sounding;
    };
    // With rates 0.3, 0.6, 1.0 a gap of 0.45 passes the first and stops at the second; 1.2 is
    // above them all and is silent. The list 1.0, 0.6, 0.3 shows that order decides: 0.2 is below
    // all three, and the first wins. The last case overlaps the body and is silent too.
    for (const Case& c : {Case{{0.3f, 0.6f, 1.0f}, 0.45f, 2}, Case{{0.3f, 0.6f, 1.0f}, 0.2f, 1},
                          Case{{0.3f, 0.6f, 1.0f}, 1.2f, 0}, Case{{1.0f, 0.6f, 0.3f}, 0.2f, 1},
                          Case{{0.3f, 0.6f, 1.0f}, -0.1f, 0}}) {
        // A new car for each case, so no beep or reported obstacle carries over.
        SensorCar f(c.rates);
        f.Obstacle(c.gap);
        f.world.RunSeconds(0.2f);
        EXPECT_EQ(f.Sounding(), c.sounding) << c.gap << " " << c.rates.front();
    }
}

TEST(ClassicSensor, ItIsSilentUntilAnObstacleAndNeverHearsTriggers) {
    SensorCar f({0.3f, 0.6f, 1.0f});
    auto& zone = f.world.Create("Zone");
    // This is where a post with a gap of 0.2 would stand, so only isTrigger keeps the zone from
    // being heard.
    zone.transform()->SetPosition({1.3f, 0.5f, 0.0f});
    zone.AddComponent<engine::BoxCollider>(Vector3{0.2f, 1.0f, 0.2f})->isTrigger = true;
    f.world.RunSeconds(0.3f);
    EXPECT_EQ(f.Sounding(), 0);
    EXPECT_FALSE(f.beeper->colliding);
    // A silent level is held paused, not merely stopped.
    for (engine::AudioSource* beep : f.beeps) EXPECT_TRUE(beep->isPaused());
}

TEST(ClassicSensor, AnObstacleLeavingSilencesItUntilTheNextReport) {
    SensorCar f({0.3f, 0.6f, 1.0f});
    f.Obstacle(0.2f, "Near");
    auto& far = f.Obstacle(0.45f, "Far");
    f.world.RunSeconds(0.2f);
    // Either post may be the one last reported, so the level is left open here.
    ASSERT_NE(f.Sounding(), 0);
    // Far beyond the volume's edge at x = 5, while the near post stays where it is.
    far.transform()->SetPosition({40.0f, 0.5f, 0.0f});
    bool silenced = false;
    // The silence may be brief, as the near post is still reported. The loop looks after every
    // frame and stops at the first silent one instead of checking once at the end.
    for (int frame = 0; frame < 4 && !silenced; ++frame) {
        f.world.Frame();
        silenced = f.Sounding() == 0;
    }
    EXPECT_TRUE(silenced);
    f.world.RunSeconds(0.1f);
    // Only the near post is left, and its gap of 0.2 is below the first rate of 0.3.
    EXPECT_EQ(f.Sounding(), 1);
}

TEST(ClassicSensor, TheSwitchTheMuteAndAVanishedObstacleSilenceIt) {
    SensorCar f({0.3f, 0.6f, 1.0f});
    auto& post = f.Obstacle(0.2f);
    f.world.RunSeconds(0.2f);
    ASSERT_EQ(f.Sounding(), 1);
    // The switch and the mute are each set and then undone, with one frame to take effect. The
    // beep coming back shows that the post was still heard and that the flag alone caused the
    // silence.
    classic::Database::Instance().Sensor = false;
    f.world.Frame();
    EXPECT_EQ(f.Sounding(), 0);
    classic::Database::Instance().Sensor = true;
    f.world.Frame();
    EXPECT_EQ(f.Sounding(), 1);
    f.beeper->mute = true;
    f.world.Frame();
    EXPECT_EQ(f.Sounding(), 0);
    f.beeper->mute = false;
    f.world.Frame();
    EXPECT_EQ(f.Sounding(), 1);
    // Destroyed while reported: the kept collider reads null and every level is held.
    engine::Object::Destroy(&post);
    f.world.Frame();
    f.world.Frame();
    EXPECT_EQ(f.beeper->col.get(), nullptr);
    EXPECT_EQ(f.Sounding(), 0);
}

TEST(ClassicSensor, TheConnectorLinksTheBodyUnderColliders) {
    SensorCar linked({0.5f});
    // The link has to be in place by the end of the first frame.
    linked.world.Frame();
    ASSERT_NE(linked.beeper->carCollider.get(), nullptr);
    EXPECT_EQ(linked.beeper->carCollider->gameObject()->name, "Body");
    EXPECT_TRUE(linked.beeper->GetComponent<classic::SensorConnectorForDrivo>()->OK);

    // Without a body the beeper measures nothing and stays silent.
    SensorCar unlinked({0.5f}, false);
    unlinked.Obstacle(0.2f);
    unlinked.world.RunSeconds(0.2f);
    EXPECT_EQ(unlinked.beeper->carCollider.get(), nullptr);
    EXPECT_EQ(unlinked.Sounding(), 0);
}

TEST(ClassicSensor, TheLockShowsAndTogglesTheStoredSwitch) {
    TestWorld world;
    auto* lock = world.Make<classic::SensorLock>("SensorLock");
    auto& on = world.Create("On");
    auto& off = world.Create("Off");
    lock->On = &on;
    lock->Off = &off;
    world.Frame();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    // No frame runs between the switch and the checks, so Switch itself must store the value and
    // swap the two objects.
    lock->Switch();
    EXPECT_FALSE(classic::Database::Instance().Sensor);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

}  // namespace
