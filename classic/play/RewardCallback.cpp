#include "classic/play/RewardCallback.h"

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/SceneHelpers.h"
#include "classic/play/StartPointScript.h"
#include "engine/Debug.h"

namespace classic {

void RewardCallback::Methods(engine::MethodTable<RewardCallback>& m) {
    m.Add("ApplyReward", &RewardCallback::ApplyReward);
}

void RewardCallback::ApplyReward(std::string reward) {
    if (reward != "2x") return;
    // Paid once, and only for a level that was won: a second press or a failed run gets nothing.
    StartPointScript* run = StartPointScript::activeScript.get();
    if (run && run->won && run->doubled()) {
        engine::Debug::LogWarning("ApplyReward: the reward of this level was already doubled.");
        return;
    }
    if (!run || !run->TakeDoubleReward()) {
        engine::Debug::LogWarning("ApplyReward: no won level to double.");
        return;
    }
    const int r = LevelRewardAt(GameConfigs::GetLevelID(LoadingLevel()));
    SetText(Reward.get(), std::to_string(2LL * r));
    Database::Instance().Gold += r;
}

}  // namespace classic
