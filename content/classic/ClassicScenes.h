#pragma once

namespace content {

/// Adds the classic generation's scenes to the build order, after whatever is there: "0-MENU",
/// "LoadingScene", "1-ASIL BOLUM". Nothing of the newer game loads them; the generations never call each
/// other.
void RegisterClassicScenes();

}  // namespace content
