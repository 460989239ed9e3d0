/*
 * Carries one phone mission at a time from offer to reward, keyed by a mission number that indexes
 * the scene's text and task tables. Setting up an offer resets the progress, and accepting it
 * switches on the objectives, which then add to taskCompleted and call CheckCompletion. Reaching
 * the total starts two delayed stages, the second of which opens the reward screen through the
 * controller. Next then clears the state and brings the givers back.
 */
#include "freeroam/MobileMissionHandler.h"

#include "common/SceneUi.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/GameManagerFreeMode.h"
#include "parking/CarCollisions.h"
#include "services/AdsManager.h"

namespace freeroam {

using SceneUi::SetShown;
using SceneUi::SetText;

engine::Ref<MobileMissionHandler> MobileMissionHandler::instance;
ENGINE_RESET_STATIC(MobileMissionHandler::instance, nullptr);

namespace {

const int kOfferSeconds = 7;
// Used for both waits, so the reward screen opens about 4 s after the last task: 2 s to the first
// panel and 2 s more to the second.
const float kStageSeconds = 2.0f;

// The values are the mission numbers themselves, which also index the scene's tables, so both must
// keep the same order.
enum MissionType { kCheckpoints = 0, kParking = 1, kDistance = 2, kMoreCheckpoints = 3 };

template <class T>
bool Indexes(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, so a negative index is never compared as a huge unsigned
    // value. With three entries, 0 to 2 pass and 3 is refused.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

// Invoke and CancelInvoke name their targets by these strings, so a renamed method has to be
// changed here and in those calls.
void MobileMissionHandler::Methods(engine::MethodTable<MobileMissionHandler>& m) {
    m.Add("MissionCallfromCollission", &MobileMissionHandler::MissionCallfromCollission);
    m.Add("AcceptMission", &MobileMissionHandler::AcceptMission);
    m.Add("DeclineMission", &MobileMissionHandler::DeclineMission);
    m.Add("CallAgain", &MobileMissionHandler::CallAgain);
    m.Add("CheckCompletion", &MobileMissionHandler::CheckCompletion);
    m.Add("DoCompletionFunctionality", &MobileMissionHandler::DoCompletionFunctionality);
    m.Add("DoCompletionFunctionality2", &MobileMissionHandler::DoCompletionFunctionality2);
    m.Add("Next", &MobileMissionHandler::Next);
    m.Add("DecreaseTimer", &MobileMissionHandler::DecreaseTimer);
    m.Add("DisableCar", &MobileMissionHandler::DisableCar);
    m.Add("EnableCar", &MobileMissionHandler::EnableCar);
}

void MobileMissionHandler::Awake() {
    if (!instance) instance = this;
    admobAdsManager = engine::FindObjectOfType<AdsManager>();
}

// ---- The offer ----------------------------------------------------------------------------------------

void MobileMissionHandler::MissionCallfromCollission(int number) {
    FindCar();
    SetUpOffer(number);
}

bool MobileMissionHandler::SetUpOffer(int number) {
    // Every number indexes three scene tables; one that misses any of them has no offer to show.
    if (!Indexes(missionObjectives, number) || !Indexes(headings, number) ||
        !Indexes(missionTaskCounts, number)) {
        engine::Debug::LogError("MobileMissionHandler: the scene has no mission " + engine::ToText(number));
        // Nothing has been written yet, so a refused number leaves the previous offer, its counter
        // and its progress as they were.
        return false;
    }
    // Holds a giver's number as well as a random one; accepting and completing both choose their
    // branch by it.
    randNum = number;
    timer = kOfferSeconds;
    // One counter per offer: a new offer restarts it rather than running a second one beside it.
    CancelInvoke("DecreaseTimer");
    Invoke("DecreaseTimer", 1.0f);
    missionAccepted = false;
    SetText(objectiveText, missionObjectives[number]);
    SetText(objectiveText2, missionObjectives[number]);
    SetText(headingText, headings[number]);
    SetText(headingText2, headings[number]);
    taskCompleted = 0;
    completed = false;
    totalTask = missionTaskCounts[number];
    return true;
}

// Each run schedules the next, so the counter goes from 7 to 1 in six steps and the chain then
// ends. Reaching 1 does not decline the offer here.
void MobileMissionHandler::DecreaseTimer() {
    if (timer <= 1) return;
    timer -= 1;
    if (timer > 1) Invoke("DecreaseTimer", 1.0f);
}

void MobileMissionHandler::AcceptMission() {
    if (GameManagerFreeMode* controller = GameManagerFreeMode::instance.get()) controller->MissionObject();
    switch (randNum) {
        case kCheckpoints:
        case kMoreCheckpoints:
            SetShown(checkpointsObject, true);
            // A child has its own active flag, so showing the parent alone would leave a
            // checkpoint that was switched off hidden.
            if (engine::IsAlive(checkpointsObject))
                for (engine::Transform* child : checkpointsObject->transform()->children())
                    SetShown(child->gameObject(), true);
            SendEvent("FreeModeMission_CheckPoint_Start");
            break;
        case kParking:
            SetShown(parkingObject, true);
            SendEvent("FreeModeMission_Parking_Start");
            break;
        case kDistance:
            SetShown(distanceCalculatorPanel, true);
            FindCar();
            if (carObject)
                if (auto* tracker = carObject->GetComponent<DistanceTracker>()) tracker->BeginMission();
            SendEvent("FreeModeMission_TimeTrill_Start");
            break;
        default:
            break;
    }
    CancelInvoke("DecreaseTimer");
    // A decline may have left a new offer pending. If it fired now, SetUpOffer would overwrite the
    // mission number and the task counts of the mission just accepted.
    CancelInvoke("CallAgain");
    missionAccepted = true;
    // Switches off the handler's own object; objectives still reach it through the static
    // instance.
    gameObject()->SetActive(false);
    SetShown(missionObjectiveScreen, true);
    SetShown(acceptedText, true);
    SetShown(declinedText, false);
    // A later offer overwrites randNum but not this copy, which keeps the number of the mission
    // accepted last.
    MissionAcceptedNumber = randNum;
}

void MobileMissionHandler::DeclineMission() {
    CancelInvoke("DecreaseTimer");
    Invoke("CallAgain", static_cast<float>(timeToEnableAgainAfterDecline));
    SetShown(missionObjectiveScreen, false);
    SetShown(declinedText, true);
    SetShown(acceptedText, false);
    FindCar();
    ReleaseCar();
}

void MobileMissionHandler::CallAgain() {
    FindCar();
    const int number = engine::Random::Range(0, 3);  // 0, 1 or 2: never mission 3
    SetShown(mainScreen, true);
    SetUpOffer(number);
}

// ---- Completion ---------------------------------------------------------------------------------------

void MobileMissionHandler::CheckCompletion() {
    // The flag lets one mission start the stages once, even if an objective asks again at the
    // total. With a total of 3, the calls at 1 and 2 return and the one at 3 schedules. Objectives
    // have to add one and ask each time, because a count that jumps past the total never matches.
    if (completed || taskCompleted != totalTask) return;
    completed = true;
    Invoke("DoCompletionFunctionality", kStageSeconds);
}

void MobileMissionHandler::DoCompletionFunctionality() {
    FindCar();
    switch (randNum) {
        case kParking:
            SendEvent("FreeModeMission_Parking_Completed");
            break;
        case kDistance:
            SendEvent("FreeModeMission_TimeTrill_Completed");
            break;
        default:
            SendEvent("FreeModeMission_CheckPoint_Completed");
            break;
    }
    if (GameManagerFreeMode* controller = GameManagerFreeMode::instance.get()) {
        controller->isLevelCompleted = true;
        // Ends a countdown already running, so its remove-ads offer does not open over the
        // completion panels.
        controller->StopCountdown();
    }
    SetShown(completePanel1, true);
    Invoke("DoCompletionFunctionality2", kStageSeconds);
}

void MobileMissionHandler::DoCompletionFunctionality2() {
    SetShown(completePanel1, false);
    if (admobAdsManager) admobAdsManager->ShowInt(nullptr, true);
    GameManagerFreeMode* controller = GameManagerFreeMode::instance.get();
    // Each mission of a visit finds the reward screen as the first one did.
    if (controller) controller->ResetRewardScreen();
    SetShown(completePanel2, true);
    if (controller) controller->giveReward();
}

void MobileMissionHandler::Next() {
    for (engine::GameObject* object :
         {completePanel1, completePanel2, missionObjectiveScreen, declinedText, acceptedText,
          distanceCalculatorPanel, checkpointsObject, parkingObject})
        SetShown(object, false);
    // The mission number and the task total keep their old values until the next offer sets them.
    missionAccepted = false;
    taskCompleted = 0;
    completed = false;
    GameManagerFreeMode* controller = GameManagerFreeMode::instance.get();
    // Undoes the hiding of the givers that AcceptMission asked the controller for.
    if (controller) SetShown(controller->Mission, true);
    FindCar();
    if (controller) controller->isLevelCompleted = false;
}

// ---- The car ------------------------------------------------------------------------------------------

void MobileMissionHandler::DisableCar() {
    FindCar();
}

void MobileMissionHandler::EnableCar() {
    FindCar();
}

void MobileMissionHandler::FindCar() {
    // Each call replaces the stored reference, which is null when no such component is found, so
    // users of carObject test it first.
    carObject = engine::FindObjectOfType<parking::CarCollisions>();
}

void MobileMissionHandler::ReleaseCar() const {
    // A body that is not kinematic is moved by the physics again; for a car that was not held this
    // changes nothing.
    if (carObject)
        if (auto* body = carObject->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void MobileMissionHandler::SendEvent(const std::string& name) const {
    // Events go out through the controller and are dropped when there is none.
    if (const GameManagerFreeMode* controller = GameManagerFreeMode::instance.get())
        controller->SendEvent(name);
}

}  // namespace freeroam
