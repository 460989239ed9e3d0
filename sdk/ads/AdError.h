#pragma once

#include <string>

namespace sdk {

/// Why a load or a show failed.
class AdError {
public:
    /// An error with the SDK's code, its message and the domain that raised it.
    AdError(int code, std::string message, std::string domain = "sdk.ads");

    /// No ad was available for the request.
    static AdError NoFill();
    /// The request failed inside the SDK or on the network.
    static AdError Internal();
    /// The ad was shown already, destroyed, or never loaded.
    static AdError NotReady();

    /// The SDK's code.
    int GetCode() const { return code_; }
    /// What went wrong.
    const std::string& GetMessage() const { return message_; }
    /// Which part of the SDK raised it.
    const std::string& GetDomain() const { return domain_; }
    /// "Code: 3, Message: No fill., Domain: sdk.ads".
    std::string ToString() const;

private:
    int code_;
    std::string message_;
    std::string domain_;
};

/// A load result's error has the same shape.
using LoadAdError = AdError;

}  // namespace sdk
