/*
 * Builds the errors and their text. The ready-made ones keep the default domain, so NotReady reads
 * "Code: 1, Message: The ad is not ready to be shown., Domain: sdk.ads".
 */
#include "sdk/ads/AdError.h"

#include <utility>

namespace sdk {

AdError::AdError(int code, std::string message, std::string domain)
    : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}

AdError AdError::NoFill() {
    return AdError(3, "No fill.");
}
AdError AdError::Internal() {
    return AdError(0, "Internal error.");
}
AdError AdError::NotReady() {
    return AdError(1, "The ad is not ready to be shown.");
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Message: " + message_ + ", Domain: " + domain_;
}

}  // namespace sdk
