#include "classic/data/CarIsSpecial.h"

// A marker only: the garage asks whether a shown model carries it.
