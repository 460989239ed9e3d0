/*
 * Turns command-line options into the behaviour of the simulated ad, analytics and consent
 * services. Declaring ties each option to a field of one shared set of choices, parsing writes
 * those fields, and applying copies them into the simulators' static settings. The calls must come
 * in that order; without options the defaults are applied.
 */
#include "content/services/ServiceFlags.h"

#include <CLI/CLI.hpp>

#include <string>

#include "content/services/AdsManagerContent.h"
#include "engine/Statics.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/consent/ConsentSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace content {

namespace {

// These initialisers are also the defaults that the help text prints.
struct Choices {
    std::string ads = "fill";
    std::string viewer = "watch";
    std::string remoteSwitch = "on";
    std::string analyticsDeps = "available";
    std::string consent = "not-required";
    int adapters = 1;
};

// The parser keeps references to these fields and writes through them, so the object has to
// outlive the parse. A reset assigns into the same object, which keeps the references valid.
Choices choices;
// The constant exists so that the reset callback is registered during static initialisation.
const bool choicesReset = engine::Statics::Register([] { choices = Choices{}; });

constexpr float kSlowLoadSeconds = 5.0f;
constexpr int kMaxAdapters = 16;

}  // namespace

void ServiceFlags::Declare(CLI::App& group) {
    // A word outside the list fails the parse, so the last branch of each chain in Apply stands
    // for the remaining word. The default is captured from the field's value at this moment.
    group.add_option("--ads", choices.ads, "What every ad load does")
        ->check(CLI::IsMember({"fill", "no-fill", "error", "slow"}))
        ->capture_default_str();
    group.add_option("--ad-viewer", choices.viewer, "Whether the user watches full-screen ads to their end")
        ->check(CLI::IsMember({"watch", "leave"}))
        ->capture_default_str();
    group
        .add_option("--remote-switch", choices.remoteSwitch, "The remote ad switch the configuration serves")
        ->check(CLI::IsMember({"on", "off", "unreachable"}))
        ->capture_default_str();
    group
        .add_option("--analytics-deps", choices.analyticsDeps,
                    "Whether the analytics platform is on the device")
        ->check(CLI::IsMember({"available", "missing"}))
        ->capture_default_str();
    group.add_option("--consent", choices.consent, "What the consent service says")
        ->check(CLI::IsMember({"not-required", "required", "error"}))
        ->capture_default_str();
    // Both ends of the range are allowed: 0 and 16 pass, 17 is a parse error.
    group.add_option("--ad-adapters", choices.adapters, "Mediation adapters that report ready")
        ->type_name("N")
        ->check(CLI::Range(0, kMaxAdapters))
        ->capture_default_str();
}

void ServiceFlags::Apply() {
    using sdk::AdsSimulator;
    // Every branch sets a plan, fill included, so one left by an earlier call is replaced.
    if (choices.ads == "no-fill")
        AdsSimulator::SetDefaultPlan(AdsSimulator::LoadPlan::NoFill());
    else if (choices.ads == "error")
        AdsSimulator::SetDefaultPlan(AdsSimulator::LoadPlan::Error());
    else if (choices.ads == "slow")
        AdsSimulator::SetDefaultPlan(AdsSimulator::LoadPlan::Delayed(kSlowLoadSeconds));
    else
        AdsSimulator::SetDefaultPlan(AdsSimulator::LoadPlan::Fill());
    AdsSimulator::viewer =
        choices.viewer == "leave" ? AdsSimulator::Viewer::Leave : AdsSimulator::Viewer::Watch;
    AdsSimulator::SetReadyAdapters(choices.adapters);

    using sdk::FirebaseSimulator;
    // Set back to success first, because only "unreachable" changes it below.
    FirebaseSimulator::fetch = FirebaseSimulator::Fetch::Success;
    // "off" is a successful fetch that serves false, while "unreachable" fails the fetch and
    // leaves the server's value untouched.
    if (choices.remoteSwitch == "unreachable")
        FirebaseSimulator::fetch = FirebaseSimulator::Fetch::Error;
    else
        FirebaseSimulator::SetServerValue(kAdsSwitchKey, choices.remoteSwitch == "on");
    FirebaseSimulator::dependencyStatus = choices.analyticsDeps == "missing"
                                              ? sdk::DependencyStatus::UnavailableMissing
                                              : sdk::DependencyStatus::Available;

    using sdk::ConsentSimulator;
    // Anything but "required" gives false here, so "error" means an update error with consent not
    // marked as required.
    ConsentSimulator::required = choices.consent == "required";
    if (choices.consent == "error")
        ConsentSimulator::updateError = sdk::FormError{2, "The consent information could not be updated."};
    else
        ConsentSimulator::updateError.reset();
}

}  // namespace content
