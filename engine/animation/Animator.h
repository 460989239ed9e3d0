#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

/// The kind of an animator parameter.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
/// Which clock an animator runs on.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

/// A state machine of animation states driven by parameters, as an editor's controller sets it up.
///
/// Headless the states play no curves; they keep time, and transitions move between them when their
/// conditions hold. Each frame the first transition that applies (any-state ones first, then those from the
/// current state, in the order added) is taken, and the triggers it tested are used up. A trigger that no
/// transition takes stays set. Parameters that were never declared are made by their first Set.
class Animator : public Behaviour {
public:
    /// A test of one parameter that a transition needs.
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        Mode mode = Mode::If;
        std::string parameter;
        float threshold = 0.0f;
    };
    /// A way from one state (empty: from any state) to another.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        /// Normalised time of the source state from which the transition may be taken; negative: any time.
        float exitTime = -1.0f;
    };

    ~Animator() override;

    /// Playback speed of the states.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    /// Keeps states and parameters through a disable; otherwise a disable puts them back to the defaults.
    bool keepAnimatorStateOnDisable = false;

    /// A number for a parameter or state name, the same for the whole run.
    static int StringToHash(const std::string& name);

    // The controller, as an editor sets it up.
    /// Adds a state of that length in seconds; the first one added is the default state.
    void AddState(const std::string& name, float length = 1.0f, bool loop = true);
    /// Declares a parameter with its default value (bools and triggers: non-zero is set).
    void AddParameter(const std::string& name, AnimatorControllerParameterType type,
                      float defaultValue = 0.0f);
    void AddTransition(Transition transition);
    /// True when the controller has at least one state.
    bool hasController() const { return !states_.empty(); }
    int parameterCount() const { return static_cast<int>(parameters_.size()); }

    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    /// True while the trigger is set and unused.
    bool IsTriggerSet(const std::string& name) const;
    /// The names of the triggers set lately (up to 64), oldest first, used or not.
    const std::vector<std::string>& triggerHistory() const { return triggerHistory_; }

    /// Jumps to a state at a normalised time; an unknown name warns and changes nothing (without a
    /// controller any name is taken).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Jumps to a state; headless there is no blending, so this is Play.
    void CrossFade(const std::string& stateName, float transitionDuration, int layer = -1,
                   float normalizedTime = 0.0f);
    /// The current state's name (the default state's at start; empty without a controller until Play).
    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& stateName) const { return current_ == stateName; }
    /// Time in the current state over its length: 1 at the end of its first pass, growing while it loops.
    float normalizedTime() const { return normalizedTime_; }
    /// Puts every parameter back to its default and the machine in its default state.
    void Rebind();

    /// Engine use: advances the current state and takes at most one transition.
    void Advance();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    struct Parameter {
        int id;
        AnimatorControllerParameterType type;
        float value;
        float defaultValue;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
    };

    Parameter* Find(int id);
    const Parameter* Find(int id) const;
    /// The parameter of that type, made when missing; null (with a warning) when it has another type.
    Parameter* Use(int id, AnimatorControllerParameterType type);
    const State* FindState(const std::string& name) const;
    bool Holds(const Condition& condition) const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    float normalizedTime_ = 0.0f;
    std::vector<std::string> triggerHistory_;
};

}  // namespace engine
