#pragma once

#include "engine/Behaviour.h"

namespace classic {

/// The camera's lens-dirt image effect; the game only switches it on at the highest quality level.
class LensDirtEffect : public engine::Behaviour {};

}  // namespace classic
