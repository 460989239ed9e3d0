#include "classic/data/LensDirtEffect.h"

// The effect itself is drawn by the rendering layer; the game only flips its switch.
