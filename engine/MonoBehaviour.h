#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/Behaviour.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Collision2D;

/// The handle StartCoroutine returns, for StopCoroutine.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A game behaviour: the per-frame callbacks, invocation by name and routines.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() { asMonoBehaviour_ = this; }
    ~MonoBehaviour() override;

    /// The class's table of operations reachable by name; classes declare theirs with ENGINE_METHODS.
    virtual const MethodTableBase* GetMethodTable() const { return nullptr; }
    /// The class name as scenes spell it.
    virtual const char* ClassName() const { return "MonoBehaviour"; }
    /// Calls the operation of that name; false (and one warning) when the class has none.
    bool CallByName(const std::string& method, const Arg& arg = {});
    /// True when the class has an operation of that name.
    bool HasMethod(const std::string& method) const;

    /// Calls the named operation after `seconds` of scaled time.
    void Invoke(const std::string& method, float seconds);
    /// Calls the named operation after `first` seconds and then every `period` seconds.
    void InvokeRepeating(const std::string& method, float first, float period);
    /// Cancels every pending call of that name on this behaviour.
    void CancelInvoke(const std::string& method);
    /// Cancels every pending call on this behaviour.
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    /// Starts a routine: it runs to its first wait inside this call. Null when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    /// Stops every routine of this behaviour started so far; one running now goes on to its next wait.
    void StopAllCoroutines();

    /// Engine use: one bit per 3D contact callback.
    enum ContactCallback : unsigned {
        kTriggerEnter = 1u << 0,
        kTriggerStay = 1u << 1,
        kTriggerExit = 1u << 2,
        kCollisionEnter = 1u << 3,
        kCollisionStay = 1u << 4,
        kCollisionExit = 1u << 5,
    };
    /// Engine use: false once the class was seen to leave that callback as it is here.
    bool HearsContact(ContactCallback callback) const { return (silentContacts_ & callback) == 0; }
    /// Engine use: one bit per per-frame callback.
    enum FrameCallback : unsigned { kUpdate = 1u << 0, kFixedUpdate = 1u << 1, kLateUpdate = 1u << 2 };
    /// Engine use: the FrameCallback bits of the callbacks the class was seen to leave as they are here.
    unsigned silentFrameCallbacks() const { return silentFrame_; }

    /// Whether Start has run.
    bool started() const { return started_; }

    // Callbacks the engine sends; a behaviour overrides the ones it needs.
    // The per-frame callbacks as this class leaves them note it, so that the frame loop stops calling them
    // (an override never needs to call these).
    virtual void Start() {}
    virtual void Update() { silentFrame_ |= kUpdate; }
    virtual void FixedUpdate() { silentFrame_ |= kFixedUpdate; }
    virtual void LateUpdate() { silentFrame_ |= kLateUpdate; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The 3D contact callbacks as this class leaves them note that the class does not hear them, so that the
    // physics stops building and sending them to it (an override never needs to call these).
    virtual void OnTriggerEnter(Collider* /*other*/) { silentContacts_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider* /*other*/) { silentContacts_ |= kTriggerStay; }
    virtual void OnTriggerExit(Collider* /*other*/) { silentContacts_ |= kTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { silentContacts_ |= kCollisionEnter; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { silentContacts_ |= kCollisionStay; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { silentContacts_ |= kCollisionExit; }
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    void OnComponentAwake() override;
    void OnComponentDestroy() override;

private:
    friend class Engine;
    bool started_ = false;
    bool registered_ = false;
    // Where the engine keeps it among the behaviours, and among the ones waiting for Start, so that leaving
    // is one step rather than a search of the lists.
    std::size_t registrySlot_ = 0;
    std::size_t unstartedSlot_ = 0;
    unsigned silentContacts_ = 0;  // ContactCallback bits of the callbacks this class does not override
    unsigned silentFrame_ = 0;     // FrameCallback bits likewise
};

}  // namespace engine
