/*
 * Simulates SDK start-up by holding a snapshot of the adapter states for a delay, then recording
 * it and passing it to the completion.
 */
#include "sdk/ads/MobileAds.h"

#include <utility>

#include "sdk/ServiceThread.h"
#include "sdk/ads/AdsSimulator.h"

namespace sdk {

void MobileAds::Initialize(std::function<void(InitializationStatus)> completion) {
    AdsSimulator::Record("init");
    // Copied at the call, so adapters set during the delay don't alter this result.
    const InitializationStatus status(AdsSimulator::Adapters());
    ServiceThread::Schedule(AdsSimulator::initSeconds, [status, completion = std::move(completion)] {
        // Two adapters could give "initialized a=Ready b=NotReady".
        std::string states;
        for (const auto& [name, adapter] : status.GetAdapterStatusMap())
            states += " " + name + "=" +
                      (adapter.InitializationState == AdapterState::Ready ? "Ready" : "NotReady");
        AdsSimulator::Record("initialized" + states);
        AdsSimulator::CountRaise();
        if (completion) completion(status);
    });
}

}  // namespace sdk
