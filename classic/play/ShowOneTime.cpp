#include "classic/play/ShowOneTime.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace classic {

void ShowOneTime::Methods(engine::MethodTable<ShowOneTime>& /*m*/) {}

void ShowOneTime::Start() {
    const std::string key = "1Time_Class_" + UniqueId;
    if (engine::PlayerPrefs::GetInt(key, 0) == 0)
        engine::PlayerPrefs::SetInt(key, 1);
    else
        gameObject()->SetActive(false);
}

}  // namespace classic
