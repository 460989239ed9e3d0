#pragma once

namespace engine {
class GameObject;
}

namespace classic {

class StartPointScript;

/// The price check of the run's paid offers: the run that would take the act, once `price` pearls are paid.
/// Null, and nothing paid, when there is no live run, the run is won, or pearls are short (then `nomoney`
/// is shown).
StartPointScript* PayForRunAct(int price, engine::GameObject* nomoney);

}  // namespace classic
