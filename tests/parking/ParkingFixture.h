#pragma once

// Small parking fixtures: a car with its judge and measuring collider, bays and barriers placed as boxes,
// and a controller wired to named panels, so that tests can step physics and read what the player sees.

#include <string>
#include <vector>

#include "common/Keys.h"
#include "content/services/AdsManagerContent.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Transcript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/CarCollisions.h"
#include "parking/GameManager.h"
#include "services/AdsManager.h"
#include "tests/support/TestWorld.h"

namespace parking_test {

using engine::GameObject;
using engine::Vector3;

/// A floating car: a dynamic body without gravity whose only collider is the measuring child "Hull".
struct Car {
    GameObject* object = nullptr;
    parking::CarCollisions* judge = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Text* counter = nullptr;
    GameObject* warning = nullptr;

    /// Teleports the car (the body follows at the next step).
    void MoveTo(const Vector3& position) const { object->transform()->SetPosition(position); }
};

inline Car MakeCar(testing_support::TestWorld& world, const Vector3& position, const Vector3& hullSize,
                   const std::string& name = "Car") {
    Car car;
    car.object = &world.Create(name);
    car.object->tag = "Player";
    car.object->transform()->SetPosition(position);
    car.body = car.object->AddComponent<engine::Rigidbody>();
    car.body->useGravity = false;
    auto& hull = world.Create("Hull", car.object);
    hull.AddComponent<engine::BoxCollider>(hullSize);
    car.counter = world.Create("CollisionsCount").AddComponent<engine::Text>();
    car.warning = &world.Create("WarningIcon");
    car.warning->AddComponent<engine::Image>()->SetEnabled(false);  // the blink's image rests switched off
    car.judge = car.object->AddComponent<parking::CarCollisions>();
    car.judge->nameCollider = "Hull";
    car.judge->CollisionsCount = car.counter;
    car.judge->WarningIcon = car.warning;
    return car;
}

/// A static box spanning min..max, tagged, optionally a trigger.
inline GameObject& MakeZone(testing_support::TestWorld& world, const std::string& name,
                            const std::string& tag, const Vector3& min, const Vector3& max, bool trigger) {
    auto& go = world.Create(name);
    go.tag = tag;
    go.transform()->SetPosition((min + max) * 0.5f);
    go.AddComponent<engine::BoxCollider>(max - min)->isTrigger = trigger;
    return go;
}

inline GameObject& MakeBay(testing_support::TestWorld& world, const Vector3& min, const Vector3& max,
                           const std::string& name = "Bay") {
    return MakeZone(world, name, "Finish_Point", min, max, true);
}

inline GameObject& MakeBarrier(testing_support::TestWorld& world, const Vector3& min, const Vector3& max,
                               const std::string& name = "Barrier1") {
    return MakeZone(world, name, "Barrier", min, max, false);
}

/// A controller with one level, its start marker, the given cars, and every panel, button and text as a
/// named object, all switched off as the scene has them.
struct Controller {
    parking::GameManager* manager = nullptr;
    GameObject* level = nullptr;

    GameObject* Panel(const std::string& name) const {
        return engine::SceneManager::FindByNameOrPath(name, true);
    }
    bool Shown(const std::string& name) const {
        GameObject* go = Panel(name);
        return go && go->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        GameObject* go = Panel(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
};

inline Controller MakeController(testing_support::TestWorld& world, const std::vector<GameObject*>& cars,
                                 int levels = 1) {
    Controller c;
    auto hidden = [&](const std::string& name) {
        GameObject& go = world.Create(name);
        go.SetActive(false);
        return &go;
    };
    auto text = [&](const std::string& name) { return world.Create(name).AddComponent<engine::Text>(); };
    auto& object = world.Create("GameManager");
    object.SetActive(false);  // wired first, woken last, as a loaded scene does
    auto* m = object.AddComponent<parking::GameManager>();
    for (int i = 1; i <= levels; ++i) {
        GameObject* level = hidden("Level" + std::to_string(i));
        auto& marker = world.Create("StartPoint", level);
        marker.transform()->SetPosition({0.0f, 0.0f, 0.0f});
        m->Levels.push_back(level);
        m->CarPositions.push_back(marker.transform());
        if (i == 1) c.level = level;
    }
    for (GameObject* car : cars) {
        car->SetActive(false);
        m->carObjects.push_back(car);
    }
    m->newlyCreatedEnvironment = hidden("Environment");
    m->LevelText = text("LevelText");
    m->DummyLoading = hidden("DummyLoading");
    m->PausePanel = hidden("PausePanel");
    m->CompletePanel_1 = hidden("CompletePanel_1");
    m->CompletePanel_2 = hidden("CompletePanel_2");
    for (const char* name : {"BronzeText", "SilverText", "GoldText", "TotalText"})
        m->scoreTexts.push_back(text(name));
    m->MultixPanel = hidden("MultixPanel");
    for (int i = 1; i <= 5; ++i)
        m->ClaimRewardBtns.push_back(&world.Create("ClaimRewardBtn" + std::to_string(i)));
    m->DoubleRewardBtn = &world.Create("DoubleRewardBtn");
    m->DoubleRewardPanel = hidden("DoubleRewardPanel");
    m->nextBtn = hidden("nextBtn");
    m->homeBtn = hidden("homeBtn");
    m->FailPanel_1 = hidden("FailPanel_1");
    m->remainingRewardTimer = text("remainingRewardTimer");
    m->GetExtraChanceBtn = &world.Create("GetExtraChanceBtn");
    m->GetExtraChanceRewardPanel = hidden("GetExtraChanceRewardPanel");
    m->FailPanel_2 = hidden("FailPanel_2");
    auto rewards = std::make_shared<parking::AllLevelRewards>();
    rewards->GenerateLevelRewards();
    m->rewardSystem = rewards;
    object.SetActive(true);
    c.manager = m;
    return c;
}

/// Pushes the car into a barrier standing at x = 5..6 beside it for a few frames, then backs it off.
inline void Hit(testing_support::TestWorld& world, const Car& car) {
    car.MoveTo({4.5f, 2.0f, 0.0f});  // a 2-m wide hull then reaches half a metre into the barrier
    world.RunFrames(3);
    car.MoveTo({0.0f, 2.0f, 0.0f});
    world.RunFrames(3);
}

/// Counts how often its object was switched on (the ads manager's interstitial panel opens once a request).
class EnableCounter : public engine::MonoBehaviour {
public:
    int count = 0;
    void OnEnable() override { ++count; }
};

/// The start-up scene's ads manager, built into the test scene and run until its first loads have filled.
/// The returned counter tells how many interstitial requests were made.
inline EnableCounter* StartAds(testing_support::TestWorld& world, AdsManager** manager = nullptr) {
    content::BuildAdsManager(world.scene());
    auto* ads = engine::FindObjectOfType<AdsManager>();
    world.RunSeconds(4.0f);
    if (manager) *manager = ads;
    return ads && ads->loading ? ads->loading->AddComponent<EnableCounter>() : nullptr;
}

/// How many analytics events of that exact name were sent.
inline int Events(const std::string& name) {
    int n = 0;
    for (const auto& line : engine::Transcript::Captured()) n += line.kind == "event" && line.detail == name;
    return n;
}

/// The analytics events sent, in order, that start with `prefix`.
inline std::vector<std::string> EventsStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == "event" && line.detail.rfind(prefix, 0) == 0) names.push_back(line.detail);
    return names;
}

}  // namespace parking_test
