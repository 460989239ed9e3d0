#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

/// The graphics quality levels, from "Very Low" (0) to "Ultra" (5), and the settings of the active one.
///
/// Choosing a level applies that level's settings; the expensive ones (anti-aliasing) only when the caller
/// allows expensive changes, otherwise they wait for the next change that does. Starts at "Medium", a
/// phone's usual level.
class QualitySettings {
public:
    /// The level names, index order.
    static const std::vector<std::string>& names();
    /// The active level's index.
    static int GetQualityLevel();
    /// Makes a level active; an index outside 0..5 is ignored with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// The index of a level name ("Very Low" ... "Ultra"), or -1.
    static int IndexOfName(const std::string& name);
    /// Makes the named level active; false, and nothing changed, for an unknown name.
    static bool SetQualityLevelByName(const std::string& name, bool applyExpensiveChanges = true);

    /// True when the last level change allowed expensive changes.
    static bool lastChangeAppliedExpensive();
    /// True while an expensive setting of the active level still waits to be applied.
    static bool expensiveChangesPending();
    /// Number of level changes since the last reset.
    static int changeCount();

    // The active settings; a level change overwrites them with the level's, code may change them in between.
    static int vSyncCount;    ///< 0 off, 1 every screen refresh, 2 every second one
    static int antiAliasing;  ///< samples: 0, 2, 4 or 8 (an expensive setting)
    static float shadowDistance;
    static float lodBias;
    static int pixelLightCount;
    static int masterTextureLimit;  ///< 0 full-size textures, 1 half size, ...

    /// Raised after the active level changed, with the previous and the new index.
    static Event<int, int> activeQualityLevelChanged;

    /// Back to "Medium" with its settings; the change event loses its subscribers.
    static void Reset();
};

}  // namespace engine
