/*
 * Drives a level from spawn to result. Start prepares the vehicle, lives, timer and stops; after
 * that NextStop advances busStopIndex, collide takes lives and TimeOut checks endingTime. Failures
 * go through Fail, which records the cause and shows the lose screen, while the last stop of an
 * ordered route and SkipLevel go through Win. The flags won and failed gate these paths:
 * ResetGame, GiveExtraTime and Win clear failed, but nothing here clears won.
 */
#include "classic/play/StartPointScript.h"

#include <algorithm>
#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/BusStopAreaScript.h"
#include "classic/play/BusStopScript.h"
#include "classic/play/LifeScript.h"
#include "classic/play/SceneHelpers.h"
#include "classic/play/SensorScript.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleCamera.h"

namespace classic {

engine::Ref<StartPointScript> StartPointScript::activeScript;
ENGINE_RESET_STATIC(StartPointScript::activeScript, nullptr);

namespace {
constexpr float kHitInterval = 2.0f;    // a second hit sooner than this after the last counted one is free
constexpr float kExtraSeconds = 30.0f;  // what a continue adds to a timed level
}  // namespace

void StartPointScript::Methods(engine::MethodTable<StartPointScript>& m) {
    m.Add("UpdateLifes", &StartPointScript::UpdateLifes);
    m.Add("collide", &StartPointScript::collide);
    m.Add("ActivateFirstBusStop", &StartPointScript::ActivateFirstBusStop);
    m.Add("TimeOut", &StartPointScript::TimeOut);
    m.Add("Win", &StartPointScript::Win);
    m.Add("SkipLevel", &StartPointScript::SkipLevel);
    m.Add("ResetGame", &StartPointScript::ResetGame);
    m.Add("GiveExtraTime", &StartPointScript::GiveExtraTime);
    m.Add("afterFail", &StartPointScript::afterFail);
    m.Add("Lose", &StartPointScript::Lose);
    m.Add("StartEngine", &StartPointScript::StartEngine);
    m.Add("ExtraTime", &StartPointScript::ExtraTime);
}

void StartPointScript::Start() {
    activeScript = this;
    Database& db = Database::Instance();
    // If the template is missing, bus keeps whatever the scene gave it; the later steps test it
    // for null, so the level still starts without a vehicle.
    if (SpawnBus) {
        const std::string& id = GameConfigs::Busses[static_cast<std::size_t>(db.CurrentBus.get())];
        if (const engine::Prefab* model = engine::Resources::Load(id))
            bus = model->Instantiate();
        else
            engine::Debug::LogError("The vehicle template '" + id + "' is not among the resources.");
    }
    if (engine::GameObject* vehicle = bus.get()) {
        vehicle->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
        if (sdk::CarController* car = controller()) {
            car->SetEnabled(true);
            car->semiAutomaticGear = true;
            if (engine::GameObject* cam = camera.get())
                if (auto* follow = cam->GetComponent<sdk::VehicleCamera>()) {
                    follow->SetEnabled(true);
                    follow->SetTarget(car);
                }
        }
    }
    if (engine::GameObject* cam = camera.get()) arrow = cam->transform()->Find("arrow");
    if (life != 0) {
        // The multiplier is applied before lifemax is copied, so refills and the counter use the
        // raised number: 3 lives at rate 2 give lifemax 6 and the text 0/6.
        life = life * db.LifeRate;
        if (engine::GameObject* vehicle = bus.get()) vehicle->AddComponent<LifeScript>()->sp = this;
        lifesystem = true;
        lifemax = life;
        UpdateLifes();
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (time != 0.0f) {
        Invoke("TimeOut", time);
        endingTime = engine::Time::time + time;
    }
    // Ids are positions in busStops, and an empty slot still uses up its index; NextStop relies on
    // this when it compares id with busStopIndex. The stops stay switched off until OpenStop.
    for (std::size_t i = 0; i < busStops.size(); ++i) {
        engine::GameObject* stop = busStops[i].get();
        if (!stop) continue;
        if (auto* script = stop->GetComponent<BusStopScript>()) {
            script->startPoint = gameObject();
            script->id = static_cast<int>(i);
        }
        stop->SetActive(false);
    }
    Invoke("ActivateFirstBusStop", 1.0f);
    if (isFreeMap) {
        firstGain = gain;
        gain = 0;
    }
}

void StartPointScript::Update() {
    engine::Transform* guide = arrow.get();
    if (!guide) return;
    const BusStopScript* stop = StopAt(busStopIndex);
    // A missing stop makes far false, which hides the arrow and keeps a null stop from reaching
    // LookAt.
    const bool far =
        stop && engine::Vector3::Distance(guide->position(), stop->transform()->position()) > arrow_dist;
    guide->gameObject()->SetActive(far);
    if (far) guide->LookAt(stop->transform());
}

void StartPointScript::UpdateLifes() {
    SetText(lifetext.get(), std::to_string(lifemax - life) + "/" + std::to_string(lifemax));
}

void StartPointScript::collide() {
    if (won || failed) return;
    const float now = engine::Time::time;
    // Ignored hits do not move lastCollide, so constant contact still costs a life every 2 s:
    // after a hit at 10.0, one at 11.5 is free and one at 12.0 counts.
    if (now < lastCollide + kHitInterval) return;
    lastCollide = now;
    life -= 1;
    UpdateLifes();
    if (life <= 0) Fail(LoseReason::Reason::lose);
}

void StartPointScript::ActivateFirstBusStop() {
    OpenStop(busStopIndex);
}

void StartPointScript::TimeOut() {
    if (won || failed) return;
    // endingTime may have moved since this call was scheduled. With a limit at 60 and 20 s gained
    // at a stop, the call at 60 finds 20 left and waits again until 80.
    const float left = endingTime - engine::Time::time;
    if (left > 0.0f) {
        Invoke("TimeOut", left);
        return;
    }
    engine::Debug::Log("Suren bitti yavrum  ");
    Fail(LoseReason::Reason::timesup);
}

// Not clamped: the result is negative once the limit has passed, and without a limit it is minus
// the current game time.
float StartPointScript::getRemainingTime() const {
    return endingTime - engine::Time::time;
}

void StartPointScript::NextStop(BusStopScript* stop, BusStopAreaScript* area) {
    // A report from a stop that is not the current one is dropped, so on an ordered route a stop
    // already passed cannot count again.
    if (won || failed || !engine::IsAlive(stop) || stop->id != busStopIndex) return;
    const int count = static_cast<int>(busStops.size());
    if (isFreeMap) {
        // A free map of one stop keeps reopening it; with more, the next target is another stop.
        if (count > 1) {
            // Draws again until the index differs from the stop just served; with a single stop
            // this loop would never end, hence the count check.
            do busStopIndex = engine::Random::Range(0, count);
            while (busStopIndex == stop->id);
        }
        const float now = engine::Time::time;
        time = (endingTime - now) + static_cast<float>(timeGain);
        endingTime = now + time;
        gain += firstGain;
        Database& db = Database::Instance();
        db.Gold += static_cast<long long>(firstGain) * db.GoldRate;
        db.Save();
    } else {
        busStopIndex = stop->id + 1;
        if (busStopIndex >= count) {
            // With 3 stops, finishing id 2 gives 3, which is past the end; the index goes back to
            // 2 so that it stays valid after the win.
            busStopIndex = stop->id;
            Win();
            return;
        }
    }
    // Closing comes before opening because a one-stop free map reopens this very stop; the other
    // way round it would end up disabled.
    stop->enabled = false;
    if (engine::IsAlive(area)) area->Deactivate();
    OpenStop(busStopIndex);
    if (busStopIndex != 0) CloseStopObject(busStopIndex - 1);
}

void StartPointScript::Win() {
    if (won) return;
    won = true;
    // A skip can win a run that has already failed, so the failure is cleared here.
    failed = false;
    if (sdk::CarController* car = controller()) car->canControl = false;
    MuteSensor(true);
    const int a = GameConfigs::GetLevelID(LoadingLevel());
    Database& db = Database::Instance();
    int reward = LevelRewardAt(a);
    if (skipping) {
        skipping = false;
        reward = 0;
    }
    db.Gold += reward;
    SetShown(canvas.get(), true);
    SetShown(winScreen.get(), true);
    SetShown(camera.get(), true);
    SetTextOn(winScreenGainText.get(), std::to_string(LevelRewardAt(a)));
    const int n = a + 1;
    // n is the next level's index: 20 still gives mode 1, 21 to 35 give 2, and 36 upwards gives 3.
    GameConfigs::SetMode = n > 35 ? 3 : n > 20 ? 2 : 1;
    if (a >= 0 && n < static_cast<int>(GameConfigs::Levels.size())) {
        const std::string& next = GameConfigs::Levels[static_cast<std::size_t>(n)];
        bool held = false;
        for (const std::string& id : GameConfigs::DontOpenWithNext) held = held || id == next;
        if (!held) db.addLevel(next);
    }
}

void StartPointScript::SkipLevel() {
    if (won) return;
    SetShown(loseScreen.get(), false);
    // Win reads this flag to drop the reward and then clears it, so it has to be set before the
    // call.
    skipping = true;
    Win();
}

void StartPointScript::ResetGame() {
    if (won) return;
    SetShown(loseScreen.get(), false);
    MuteSensor(false);
    // Cleared before GiveExtraTime, whose own failed branch is then skipped because the sensor is
    // already unmuted.
    failed = false;
    life = lifemax;
    UpdateLifes();
    if (time != 0.0f) GiveExtraTime();
}

void StartPointScript::GiveExtraTime() {
    if (won) return;
    engine::Time::timeScale = 1.0f;
    SetShown(loseScreen.get(), false);
    if (failed) {
        failed = false;
        MuteSensor(false);
    }
    // Without a limit there is nothing to extend: a "TimeOut" now would fail the level 30 s later.
    if (time == 0.0f) return;
    // The 30 s count from the limit, or from now when it has run out: the time spent on the lose screen
    // and watching a video is not taken from them.
    endingTime = std::max(endingTime, engine::Time::time) + kExtraSeconds;
    // A fresh call is needed: one that came due while failed returned without rescheduling. If the
    // old limit still had time left, this one fires early and TimeOut waits for the rest.
    Invoke("TimeOut", kExtraSeconds);
}

void StartPointScript::afterFail() {
    if (engine::GameObject* vehicle = bus.get())
        if (auto* body = vehicle->GetComponent<engine::Rigidbody>())
            body->SetVelocity(engine::Vector3::zero());
    MuteSensor(true);
    SetShown(canvas.get(), true);
    SetShown(loseScreen.get(), true);
    for (LoseReason* shown : engine::FindObjectsOfType<LoseReason>()) shown->Set(reason);
    SetTextOn(loseScreenGainText.get(), std::to_string(gain));
}

void StartPointScript::Lose() {
    Fail(reason);
}

void StartPointScript::StartEngine() {
    if (sdk::CarController* car = controller()) car->StartEngine();
}

void StartPointScript::ExtraTime() {}

bool StartPointScript::TakeDoubleReward() {
    if (!won || doubled_) return false;
    doubled_ = true;
    return true;
}

sdk::CarController* StartPointScript::controller() const {
    engine::GameObject* vehicle = bus.get();
    return vehicle ? vehicle->GetComponent<sdk::CarController>() : nullptr;
}

SensorScript* StartPointScript::sensor() const {
    engine::GameObject* vehicle = bus.get();
    return vehicle ? vehicle->GetComponentInChildren<SensorScript>(true) : nullptr;
}

void StartPointScript::Fail(LoseReason::Reason cause) {
    // The first cause wins: lives and time can run out close together, and the second call must
    // not replace the reason already shown.
    if (won || failed) return;
    failed = true;
    reason = cause;
    afterFail();
}

void StartPointScript::MuteSensor(bool mute) const {
    if (SensorScript* beeper = sensor()) beeper->mute = mute;
}

BusStopScript* StartPointScript::StopAt(int index) const {
    if (index < 0 || index >= static_cast<int>(busStops.size())) return nullptr;
    engine::GameObject* stop = busStops[static_cast<std::size_t>(index)].get();
    return stop ? stop->GetComponent<BusStopScript>() : nullptr;
}

// The object is activated before its script and zone. Enabling the script matters when a free map
// returns to a stop, since NextStop disabled it earlier.
void StartPointScript::OpenStop(int index) const {
    if (index < 0 || index >= static_cast<int>(busStops.size())) return;
    engine::GameObject* object = busStops[static_cast<std::size_t>(index)].get();
    if (!object) return;
    object->SetActive(true);
    if (BusStopScript* stop = object->GetComponent<BusStopScript>()) {
        stop->enabled = true;
        if (BusStopAreaScript* zone = stop->area.get()) zone->Activate();
    }
}

void StartPointScript::CloseStopObject(int index) const {
    if (index < 0 || index >= static_cast<int>(busStops.size())) return;
    SetShown(busStops[static_cast<std::size_t>(index)].get(), false);
}

}  // namespace classic
