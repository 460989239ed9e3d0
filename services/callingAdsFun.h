#pragma once

#include "engine/MonoBehaviour.h"

/// A marker some scenes carry; opening and closing its object does nothing.
class callingAdsFun : public engine::MonoBehaviour {
    ENGINE_METHODS(callingAdsFun)
};
