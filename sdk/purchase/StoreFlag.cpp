/*
 * Keeps the option's text in one string that the command line's parser writes between Declare and
 * Apply; Apply then turns it into the store's outcome.
 */
#include "sdk/purchase/StoreFlag.h"

#include <CLI/CLI.hpp>

#include <string>

#include "sdk/purchase/PurchaseStore.h"

namespace sdk {

namespace {
std::string storeAnswer = "approve";
}  // namespace

void StoreFlag::Declare(CLI::App& app) {
    // Declaring again starts from the default, not from an earlier parse.
    storeAnswer = "approve";
    app.add_option("--store", storeAnswer, "what the simulated store answers to a purchase")
        ->check(CLI::IsMember({"approve", "cancel", "fail"}))
        ->group("Services");
}

void StoreFlag::Apply() {
    PurchaseStore::outcome = PurchaseStore::ParseOutcome(storeAnswer).value_or(StoreOutcome::Approve);
}

}  // namespace sdk
