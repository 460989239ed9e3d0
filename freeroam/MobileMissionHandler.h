#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class AdsManager;
namespace parking {
class CarCollisions;
}

namespace freeroam {

/// The phone missions of free roam: sets up the offer of a giver the car drove into, accepts it (switching
/// on its objectives and hiding the givers) or declines it (a new random offer follows), and runs the two
/// completion stages that end in the controller's reward screen.
class MobileMissionHandler : public engine::MonoBehaviour {
    ENGINE_METHODS(MobileMissionHandler)
public:
    /// The live handler: the first one created while none was live; null once its scene is gone.
    static engine::Ref<MobileMissionHandler> instance;

    // Set by the scene, as an editor would.
    engine::GameObject* mainScreen = nullptr;              ///< the phone's offer screen
    std::vector<std::string> missionObjectives;            ///< the objective text per mission number
    std::vector<std::string> headings;                     ///< the heading per mission number
    engine::Text* secondsText = nullptr;                   ///< declared for the scene; never written
    engine::Text* objectiveText = nullptr;                 ///< receives the offered objective
    engine::Text* objectiveText2 = nullptr;                ///< receives it too (the running mission's screen)
    engine::Text* headingText = nullptr;                   ///< receives the offered heading
    engine::Text* headingText2 = nullptr;                  ///< receives it too
    int timeToEnableAgainAfterDecline = 10;                ///< seconds from a decline to the next offer
    engine::GameObject* missionObjectiveScreen = nullptr;  ///< the running mission's heading and objective
    engine::GameObject* acceptedText = nullptr;            ///< the message after an accept
    engine::GameObject* declinedText = nullptr;            ///< the message after a decline
    std::vector<int> missionTaskCounts;                    ///< tasks needed per mission number
    engine::GameObject* completePanel1 = nullptr;          ///< the first completion stage
    engine::GameObject* completePanel2 = nullptr;          ///< the second: the controller's reward screen
    engine::GameObject* distanceCalculatorPanel = nullptr;  ///< the distance mission's progress
    engine::GameObject* checkpointsObject = nullptr;        ///< parent of the checkpoints
    engine::GameObject* parkingObject = nullptr;            ///< parent of the parking spot

    // State of the visit.
    int timer = 0;                                  ///< seconds counter of an offer, from 7 down to 1
    bool missionAccepted = false;                   ///< from an accept to Next or the next offer
    bool completed = false;                         ///< the mission reached its task total
    engine::Ref<parking::CarCollisions> carObject;  ///< the player's car, looked up by its judge
    int randNum = 0;                                ///< the mission number of the offer
    int totalTask = 0;                              ///< tasks needed by the offer or mission
    int taskCompleted = 0;                          ///< tasks done; the objectives add to it
    engine::Ref<AdsManager> admobAdsManager;        ///< the advertising manager found at creation, if any
    int MissionAcceptedNumber = 0;                  ///< the mission number of the accepted mission

    /// Sets up the offer of mission `number` (a giver entered); a number the scene has no texts or task
    /// count for is refused.
    void MissionCallfromCollission(int number);
    /// The offer's accept button.
    void AcceptMission();
    /// The offer's decline button: a new offer after `timeToEnableAgainAfterDecline` seconds.
    void DeclineMission();
    /// Reached by Invoke after a decline: a random offer of mission 0, 1 or 2.
    void CallAgain();
    /// Asked by an objective after each task: starts the completion at the exact total.
    void CheckCompletion();
    /// Reached by Invoke 2 s after the total: the first completion stage.
    void DoCompletionFunctionality();
    /// Reached by Invoke 2 s after the first stage: the reward screen.
    void DoCompletionFunctionality2();
    /// Back to free driving with the givers shown.
    void Next();
    /// Reached by Invoke every second of an offer.
    void DecreaseTimer();
    /// Look up the player's car (neither freezes nor releases it).
    void DisableCar();
    void EnableCar();

protected:
    void Awake() override;

private:
    /// Steps shared by an offer from a giver and one after a decline; false when the number has no offer.
    bool SetUpOffer(int number);
    void FindCar();
    void ReleaseCar() const;
    void SendEvent(const std::string& name) const;
};

}  // namespace freeroam
