/*
 * Start reads the stored level id once, then sets each living direct child on or off by asking
 * Serves whether its name covers that id.
 */
#include "classic/play/LevelSelector.h"

#include <vector>

#include "classic/data/Database.h"
#include "classic/play/SceneHelpers.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace classic {

void LevelSelector::Methods(engine::MethodTable<LevelSelector>& /*m*/) {}

bool LevelSelector::Serves(const std::string& childName, bool shared, const std::string& id) {
    if (!shared) return childName == id;
    std::size_t begin = 0;
    // With "3,12" and id "12" this compares "3", then "12", and returns true. Id "1" matches
    // neither, since whole entries are compared, and a space after a comma would count as part of
    // the entry.
    while (begin <= childName.size()) {
        std::size_t end = childName.find(',', begin);
        if (end == std::string::npos) end = childName.size();
        if (childName.compare(begin, end - begin, id) == 0) return true;
        begin = end + 1;
    }
    return false;
}

void LevelSelector::Start() {
    const std::string id = LoadingLevel();
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        if (!engine::IsAlive(child)) continue;
        engine::GameObject* object = child->gameObject();
        const bool shared = object->CompareTag("mekan");
        if (shared) object->SetActive(false);
        object->SetActive(Serves(object->name, shared, id));
    }
    Database& db = Database::Instance();
    // Writes the stored level back to itself, the same assignment by which
    // MenuController::SetQuality applies a level.
    db.QualityLevel = db.QualityLevel.get();
}

}  // namespace classic
