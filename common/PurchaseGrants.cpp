/*
 * Defines the one shared set of grants, initially empty and registered for reset.
 */
#include "common/PurchaseGrants.h"

#include "engine/Statics.h"

PurchaseGrants PurchaseGrants::inLevel;
ENGINE_RESET_STATIC(PurchaseGrants::inLevel, PurchaseGrants{});
