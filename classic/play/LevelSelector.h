#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// In the all-levels scene: switches on only the children named for the stored level ("LoadingLevel"); a
/// child tagged "mekan" is named by a comma list of the levels it serves.
class LevelSelector : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelSelector)
public:
    /// True when a child of that name and tag belongs to level `id`.
    static bool Serves(const std::string& childName, bool shared, const std::string& id);

protected:
    void Start() override;
};

}  // namespace classic
