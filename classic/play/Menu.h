#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Animator;
}

namespace classic {

/// The classic menu's panel state, held as bools of the animator on "Main Camera" that the panels animate by.
class Menu : public engine::MonoBehaviour {
    ENGINE_METHODS(Menu)
public:
    engine::Animator* animator = nullptr;  ///< taken from its own object when created

    /// The garage panel is open ("IsGarajOpen").
    bool IsGarajOpen() const;
    void SetIsGarajOpen(bool value);
    /// The main panel is open ("IsMainMenuOpen").
    bool IsMainMenuOpen() const;
    void SetIsMainMenuOpen(bool value);
    /// The level panel is open ("IsLevelOpen").
    bool IsLevelMenuOpen() const;
    void SetIsLevelMenuOpen(bool value);

protected:
    /// Takes its animator and makes its rectangle fill its parent.
    void Awake() override;

private:
    bool Get(const char* name) const;
    void Set(const char* name, bool value);
};

}  // namespace classic
