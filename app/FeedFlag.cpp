/*
 * Holds the --feed-url address between parsing, which checks and completes it, and Apply, which
 * gives it to the feed manager.
 */
#include "app/FeedFlag.h"

#include <CLI/CLI.hpp>

#include <string>

#include "engine/Statics.h"
#include "services/FeedAddress.h"
#include "services/VelmoCPManager.h"

namespace app {

namespace {

std::string feedUrl;
const bool feedUrlReset = engine::Statics::Register([] { feedUrl.clear(); });

}  // namespace

void FeedFlag::Declare(CLI::App& group) {
    group.add_option("--feed-url", feedUrl, "Base address of the cross-promotion feed (http:// or https://)")
        ->type_name("URL")
        ->transform(CLI::Validator(
            [](std::string& value) -> std::string {
                const std::string refusal = FeedAddress::Refusal(value);
                if (!refusal.empty())
                    return "not a usable http:// or https:// address (" + refusal + "): " + value;
                // A value ending in "feed" is stored ending in "feed/".
                if (value.back() != '/') value += '/';
                return {};
            },
            "URL"));
}

void FeedFlag::Apply() {
    // Assigned even without the flag, so an earlier address is replaced by the empty default.
    VelmoCPManager::feedBaseUrl = feedUrl;
}

}  // namespace app
