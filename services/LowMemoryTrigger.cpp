#include "services/LowMemoryTrigger.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "services/AdsManager.h"

void LowMemoryTrigger::Methods(engine::MethodTable<LowMemoryTrigger>& /*m*/) {}

void LowMemoryTrigger::Start() {
    engine::Ref<LowMemoryTrigger> self(this);
    subscription_ = engine::Application::lowMemory.Add([self] {
        if (LowMemoryTrigger* trigger = self.get()) trigger->OnLowMemory();
    });
}

void LowMemoryTrigger::OnDestroy() {
    // A trigger that is gone must not keep a subscription for the rest of the run.
    engine::Application::lowMemory.Remove(subscription_);
    subscription_ = 0;
}

void LowMemoryTrigger::OnLowMemory() {
    // The engine keeps no assets apart from its scenes, so there is nothing unused to unload here.
    ::AdsManager* manager = AdsManager.get();
    if (!manager) return;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    manager->Log_FB_Event("onLowMemoery_" + (scene ? scene->name() : std::string()));
}
