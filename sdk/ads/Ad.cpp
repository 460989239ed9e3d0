/*
 * Carries an ad's events and its end. Each event is written to the transcript and counted before
 * its handlers are called, and a destroyed ad raises none when asked.
 */
#include "sdk/ads/Ad.h"

#include <fmt/format.h>

#include <utility>

#include "sdk/ads/AdsSimulator.h"

namespace sdk {

Ad::Ad(AdFormat format, std::string adUnitId, std::string name)
    : format_(format), adUnitId_(std::move(adUnitId)), name_(std::move(name)) {}

void Ad::Destroy() {
    // The atomic exchange lets just one call through, so the transcript gets a single destroy
    // line.
    if (destroyed_.exchange(true)) return;
    AdsSimulator::Record("destroy " + name_);
}

void Ad::RaiseImpression() {
    if (IsDestroyed()) return;
    AdsSimulator::Record("impression " + name_);
    AdsSimulator::CountRaise();
    OnAdImpressionRecorded.Raise();
    AdValue value;
    // In millionths: the simulator's default 1500 is 0.0015 USD.
    value.Value = AdsSimulator::paidValueMicros;
    value.CurrencyCode = AdsSimulator::paidCurrency;
    value.Precision = AdValue::PrecisionType::Precise;
    AdsSimulator::Record(fmt::format("paid {} {} {}", name_, value.Value, value.CurrencyCode));
    AdsSimulator::CountRaise();
    OnAdPaid.Raise(value);
}

void Ad::RaiseClick() {
    if (IsDestroyed()) return;
    AdsSimulator::Record("clicked " + name_);
    AdsSimulator::CountRaise();
    OnAdClicked.Raise();
}

}  // namespace sdk
