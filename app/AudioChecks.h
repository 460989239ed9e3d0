#pragma once

namespace app {

/// Adds the sound checks of the play script: `expect playing NAME_OR_PATH`, `expect silent NAME_OR_PATH`
/// (an object's audio source is or is not heard playing) and `expect volume V` (the master volume).
void RegisterAudioChecks();

}  // namespace app
