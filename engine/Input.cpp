/*
 * Keeps one process-wide input state that injection calls such as PressKey and PointerMove write,
 * and that queries such as GetKey and GetAxis read. Public calls other than Reset reach it through
 * Use, which on first use hooks two steps into the engine's frame. At frame start EaseAxes moves
 * the keyboard axes towards what the held keys ask for; at frame end EndFrame drops whatever lasts
 * a single frame. Injection therefore has to come before the frame that should see it.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/Time.h"

namespace engine {

namespace {

// The keyboard axes ease towards their target as a thumb on a key would: 3 units a second each way,
// snapping through zero when the direction flips.
constexpr float kAxisSensitivity = 3.0f;
// Applies once the keys ask for 0: a full 1 falls back to rest in a third of a second.
constexpr float kAxisGravity = 3.0f;
// Mouse axes are pointer pixels scaled the way a desktop mouse is.
constexpr float kMouseAxisScale = 0.1f;

// Only IsKeyName consults this set; pressing and querying keys work on the lowered text itself.
const std::set<std::string>& KeyNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {"space",     "escape",     "return",
                                   "enter",     "tab",        "backspace",
                                   "delete",    "insert",     "home",
                                   "end",       "page up",    "page down",
                                   "up",        "down",       "left",
                                   "right",     "left shift", "right shift",
                                   "left ctrl", "right ctrl", "left alt",
                                   "right alt", "left cmd",   "right cmd",
                                   "caps lock", "pause",      "print screen",
                                   "-",         "=",          "[",
                                   "]",         ";",          "'",
                                   ",",         ".",          "/",
                                   "\\",        "`"};
        for (char c = 'a'; c <= 'z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) {
            n.insert(std::string(1, c));
            n.insert(std::string("[") + c + "]");  // keypad
        }
        for (int f = 1; f <= 15; ++f) n.insert("f" + std::to_string(f));
        return n;
    }();
    return names;
}

// Key names are lowered both when injected and when queried, so "Space" and "space" are one key.
// The cast to unsigned char matters because tolower is undefined for negative char values. Axis
// names don't pass through here and stay case-sensitive.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Two interchangeable keys for each direction; either one is enough.
struct KeyAxis {
    const char* negative[2];
    const char* positive[2];
};
const std::map<std::string, KeyAxis>& KeyAxes() {
    static const std::map<std::string, KeyAxis> axes = {
        {"Horizontal", {{"left", "a"}, {"right", "d"}}},
        {"Vertical", {{"down", "s"}, {"up", "w"}}},
    };
    return axes;
}

// The three key sets hold lowered names. A key pressed and released within one frame is in down
// and up but no longer in held.
struct InputState {
    std::set<std::string> held;
    std::set<std::string> down;
    std::set<std::string> up;
    // An entry here overrides keys and pointer by being present, whatever its value, until
    // ClearAxis erases it.
    std::map<std::string, float> setAxes;
    std::map<std::string, float> easedAxes;

    Vector2 pointer;
    Vector2 pointerDelta;  // movement during the current frame
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    bool pointerMoved = false;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    std::vector<PointerEvent> events;
};

InputState& S() {
    static InputState state;
    return state;
}

// Each direction counts once, hence the breaks: "left" and "a" together give -1, not -2. Opposite
// directions cancel, so "left" with "d" gives -1 + 1 = 0.
float KeyTarget(const InputState& s, const KeyAxis& axis) {
    if (s.held.empty()) return 0.0f;  // every frame of a driving script: no text made for the lookups
    float value = 0.0f;
    for (const char* key : axis.negative)
        if (s.held.count(key)) {
            value -= 1.0f;
            break;
        }
    for (const char* key : axis.positive)
        if (s.held.count(key)) {
            value += 1.0f;
            break;
        }
    return value;
}

// Runs at the start of each frame, after the injection for it, so Update sees the eased value.
void EaseAxes() {
    InputState& s = S();
    // No key held and every axis at rest (the whole of a driving script): nothing would move.
    if (s.held.empty() && s.easedAxes.size() == KeyAxes().size() &&
        std::all_of(s.easedAxes.begin(), s.easedAxes.end(),
                    [](const auto& entry) { return entry.second == 0.0f; }))
        return;
    const float dt = Time::unscaledDeltaTime;
    for (const auto& [name, axis] : KeyAxes()) {
        const float target = KeyTarget(s, axis);
        // The first pass creates the entry at 0, which is what the size test above waits for
        // before it may skip the work.
        float& current = s.easedAxes[name];
        // At 0.6 with the opposite key now held, the value drops to 0 first and then, with a dt of
        // 0.1, reaches -0.3 in the same frame.
        if (target != 0.0f && current != 0.0f && (target > 0.0f) != (current > 0.0f)) current = 0.0f;
        const float rate = target != 0.0f ? kAxisSensitivity : kAxisGravity;
        // The min and max stop the step at the target: from 0.9 a step of 0.3 ends at 1, not 1.2.
        if (current < target)
            current = std::min(target, current + rate * dt);
        else if (current > target)
            current = std::max(target, current - rate * dt);
    }
}

// Held keys, set axes, the pointer's position and its held state carry over to the next frame;
// only the edges and the movement are dropped.
void EndFrame() {
    InputState& s = S();
    s.down.clear();
    s.up.clear();
    s.pointerDown = false;
    s.pointerUp = false;
    s.pointerMoved = false;
    s.pointerDelta = Vector2::zero();
    // Pointer events nobody took this frame (no UI in the scene) would otherwise pile up for good.
    s.events.clear();
}

// The hooks stay for the life of the process (Engine::Reset keeps them); only the state is reset.
void EnsureHooked() {
    // The static's initialiser runs once, so the hooks are added a single time however often this
    // is called.
    static const bool hooked = [] {
        Engine::Get().frameStarted.Add(EaseAxes);
        Engine::Get().frameEnded.Add(EndFrame);
        return true;
    }();
    (void)hooked;
}

// Going through here guarantees that the hooks exist before an injected flag is set; without them
// no frame end would clear it.
InputState& Use() {
    EnsureHooked();
    return S();
}

// Runs during static initialisation. The state itself is a function-local static, built on first
// use, so it doesn't depend on the order in which files are initialised.
const bool kResetRegistered = Statics::Register([] { Input::Reset(); });

}  // namespace

bool Input::GetKey(const std::string& name) {
    return Use().held.count(Lower(name)) > 0;
}
bool Input::GetKeyDown(const std::string& name) {
    return Use().down.count(Lower(name)) > 0;
}
bool Input::GetKeyUp(const std::string& name) {
    return Use().up.count(Lower(name)) > 0;
}
bool Input::IsKeyName(const std::string& name) {
    return KeyNames().count(Lower(name)) > 0;
}

// A set value comes first, then the eased keyboard value; the mouse axes and unknown names fall
// through to GetAxisRaw.
float Input::GetAxis(const std::string& name) {
    InputState& s = Use();
    if (auto it = s.setAxes.find(name); it != s.setAxes.end()) return it->second;
    if (KeyAxes().count(name)) {
        auto it = s.easedAxes.find(name);
        // Before the first EaseAxes there is no entry yet, and the axis reads as at rest.
        return it == s.easedAxes.end() ? 0.0f : it->second;
    }
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(const std::string& name) {
    InputState& s = Use();
    if (auto it = s.setAxes.find(name); it != s.setAxes.end()) return it->second;
    if (auto it = KeyAxes().find(name); it != KeyAxes().end()) return KeyTarget(s, it->second);
    // A move of 50 pixels within the frame reads as 5; unlike the key axes, this isn't limited to
    // -1..1.
    if (name == "Mouse X") return s.pointerDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return s.pointerDelta.y * kMouseAxisScale;
    return 0.0f;
}

bool Input::IsAxisName(const std::string& name) {
    return KeyAxes().count(name) > 0 || name == "Mouse X" || name == "Mouse Y";
}

Vector3 Input::mousePosition() {
    return Vector3(Use().pointer);
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Use().pointerHeld;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Use().pointerDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Use().pointerUp;
}

int Input::touchCount() {
    const InputState& s = Use();
    // The release frame still counts, although pointerHeld is already false, so that GetTouch can
    // report Ended.
    return s.pointerHeld || s.pointerUp ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& s = Use();
    Touch touch;
    if (index != 0 || touchCount() == 0) return touch;
    touch.fingerId = 0;
    touch.position = s.pointer;
    touch.deltaPosition = s.pointerDelta;
    // A press and release in one frame reads as Ended: the release is the newer news.
    if (s.pointerUp)
        touch.phase = TouchPhase::Ended;
    else if (s.pointerDown)
        touch.phase = TouchPhase::Began;
    else if (s.pointerMoved)
        touch.phase = TouchPhase::Moved;
    else
        touch.phase = TouchPhase::Stationary;
    return touch;
}

Vector3 Input::acceleration() {
    return Use().acceleration;
}

void Input::PressKey(const std::string& name) {
    InputState& s = Use();
    const std::string key = Lower(name);
    // Pressing a key that is already held inserts nothing, so it gives no second down edge.
    if (s.held.insert(key).second) s.down.insert(key);
}

void Input::ReleaseKey(const std::string& name) {
    InputState& s = Use();
    const std::string key = Lower(name);
    // Releasing a key that wasn't held leaves no up edge.
    if (s.held.erase(key) > 0) s.up.insert(key);
}

void Input::SetAxis(const std::string& name, float value) {
    // Setting "Horizontal" to 2 stores 1; names outside the key axes are stored as given.
    if (KeyAxes().count(name)) value = std::clamp(value, -1.0f, 1.0f);
    Use().setAxes[name] = value;
}

void Input::ClearAxis(const std::string& name) {
    Use().setAxes.erase(name);
}

void Input::PointerDown(float x, float y) {
    InputState& s = Use();
    const Vector2 at(x, y);
    // A fresh press at another spot is a jump, not a movement: released at (10, 10) and pressed at
    // (200, 10), the delta gains nothing. Only a press while already held counts the distance.
    if (s.pointerHeld) s.pointerDelta += at - s.pointer;
    s.pointer = at;
    s.pointerHeld = true;
    s.pointerDown = true;
    s.events.push_back({PointerEvent::Kind::Down, at});
}

void Input::PointerMove(float x, float y) {
    InputState& s = Use();
    const Vector2 at(x, y);
    // Several moves in one frame add up: x going 0, 5, 12 gives a delta of 12. The delta must be
    // taken before the pointer is overwritten.
    s.pointerDelta += at - s.pointer;
    s.pointer = at;
    s.pointerMoved = true;
    s.events.push_back({PointerEvent::Kind::Drag, at});
}

void Input::PointerUp(float x, float y) {
    InputState& s = Use();
    const Vector2 at(x, y);
    s.pointerDelta += at - s.pointer;
    s.pointer = at;
    // The up edge needs a preceding press, while the Up event below is queued either way.
    if (s.pointerHeld) s.pointerUp = true;
    s.pointerHeld = false;
    s.events.push_back({PointerEvent::Kind::Up, at});
}

void Input::SetAcceleration(const Vector3& value) {
    Use().acceleration = value;
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    std::vector<PointerEvent> taken;
    // The swap hands over the whole queue and leaves it empty, so no event is delivered twice.
    taken.swap(Use().events);
    return taken;
}

// The reference is to the live queue: later injection, TakePointerEvents, Reset and the end of the
// frame all change what it shows.
const std::vector<PointerEvent>& Input::PendingPointerEvents() {
    return Use().events;
}

void Input::Reset() {
    (void)kResetRegistered;
    // Uses S rather than Use, so a reset alone doesn't hook into the engine.
    S() = InputState{};
}

}  // namespace engine
