#pragma once

namespace engine {
class Collider;
}

namespace freeroam {

/// How the mission objects tell the player's car from the rest of the city.
class PlayerContact {
public:
    /// True when the collider's object bears the tag "Player" (the car's body collider does).
    static bool IsPlayer(const engine::Collider* other);
};

}  // namespace freeroam
