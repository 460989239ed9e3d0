/*
 * Keeps a fixed table of quality levels and copies the chosen row into the public static settings.
 * Selecting by name finds the index and goes on through SetQualityLevel, which records the choice
 * in a shared State, has Apply write the settings, and raises the event last. Anti-aliasing can be
 * held back, and State then notes that it still differs from the level's. State and settings are
 * plain statics without a lock, so use them from one thread.
 */
#include "engine/render/QualitySettings.h"

#include <array>

#include "engine/Debug.h"
#include "engine/Statics.h"

namespace engine {

namespace {

struct Level {
    const char* name;
    int vSyncCount;
    int antiAliasing;
    float shadowDistance;
    float lodBias;
    int pixelLightCount;
    int masterTextureLimit;
};

// The engine's stock ladder: each step draws farther shadows, keeps more detail and smooths more edges.
constexpr std::array<Level, 6> kLevels{{
    {"Very Low", 0, 0, 15.0f, 0.3f, 0, 1},
    {"Low", 0, 0, 20.0f, 0.4f, 0, 0},
    {"Medium", 1, 0, 20.0f, 0.7f, 1, 0},
    {"High", 1, 2, 40.0f, 1.0f, 2, 0},
    {"Very High", 1, 4, 70.0f, 1.5f, 3, 0},
    {"Ultra", 1, 4, 150.0f, 2.0f, 4, 0},
}};
// "Medium". State, the initial settings and Reset all use this index, so they agree from the
// start.
constexpr int kDefaultLevel = 2;

struct State {
    int level = kDefaultLevel;
    bool lastExpensive = true;
    bool pending = false;
    int changes = 0;
};

// Built on the first call, so it is ready even when another file's static initialiser gets here
// first.
State& S() {
    static State state;
    return state;
}

void Apply(const Level& level, bool expensive) {
    QualitySettings::vSyncCount = level.vSyncCount;
    QualitySettings::shadowDistance = level.shadowDistance;
    QualitySettings::lodBias = level.lodBias;
    QualitySettings::pixelLightCount = level.pixelLightCount;
    QualitySettings::masterTextureLimit = level.masterTextureLimit;
    if (expensive) {
        QualitySettings::antiAliasing = level.antiAliasing;
        S().pending = false;
    } else {
        // Compares with the value in force, not the previous level's. From Medium (0 samples), a
        // cheap change to High (2) leaves 0 and sets pending; a cheap change back to Low (0)
        // clears it, as nothing differs any more.
        S().pending = QualitySettings::antiAliasing != level.antiAliasing;
    }
}

// The constant exists only for its initialiser, which hands Reset to Statics during static
// initialisation.
const bool kResetRegistered = Statics::Register([] { QualitySettings::Reset(); });

}  // namespace

int QualitySettings::vSyncCount = kLevels[kDefaultLevel].vSyncCount;
int QualitySettings::antiAliasing = kLevels[kDefaultLevel].antiAliasing;
float QualitySettings::shadowDistance = kLevels[kDefaultLevel].shadowDistance;
float QualitySettings::lodBias = kLevels[kDefaultLevel].lodBias;
int QualitySettings::pixelLightCount = kLevels[kDefaultLevel].pixelLightCount;
int QualitySettings::masterTextureLimit = kLevels[kDefaultLevel].masterTextureLimit;
Event<int, int> QualitySettings::activeQualityLevelChanged;

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const Level& level : kLevels) list.emplace_back(level.name);
        return list;
    }();
    return all;
}

int QualitySettings::GetQualityLevel() {
    return S().level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    // Must come before the table is indexed: operator[] has no bounds check, and a negative index
    // would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(kLevels.size())) {
        Debug::LogWarning("SetQualityLevel: quality level " + std::to_string(index) + " is out of range 0.." +
                          std::to_string(kLevels.size() - 1));
        return;
    }
    State& s = S();
    const int previous = s.level;
    s.level = index;
    s.lastExpensive = applyExpensiveChanges;
    // Counts accepted calls, including one that picks the level already active.
    ++s.changes;
    // An expensive change held back earlier goes through with the first change that allows it.
    Apply(kLevels[static_cast<std::size_t>(index)], applyExpensiveChanges);
    // Raised after the settings are written, so subscribers read the new ones. Choosing the active
    // level again still rewrites its settings but raises nothing.
    if (previous != index) activeQualityLevelChanged.Invoke(previous, index);
}

int QualitySettings::IndexOfName(const std::string& name) {
    // The match is exact, including case and the space in "Very Low".
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (name == kLevels[i].name) return static_cast<int>(i);
    return -1;
}

bool QualitySettings::SetQualityLevelByName(const std::string& name, bool applyExpensiveChanges) {
    const int index = IndexOfName(name);
    if (index < 0) return false;
    SetQualityLevel(index, applyExpensiveChanges);
    return true;
}

bool QualitySettings::lastChangeAppliedExpensive() {
    return S().lastExpensive;
}
bool QualitySettings::expensiveChangesPending() {
    return S().pending;
}
int QualitySettings::changeCount() {
    return S().changes;
}

void QualitySettings::Reset() {
    // State is replaced first, then Apply restores the settings with anti-aliasing included, so
    // nothing is left pending.
    S() = State{};
    Apply(kLevels[kDefaultLevel], true);
    activeQualityLevelChanged.Clear();
}

}  // namespace engine
