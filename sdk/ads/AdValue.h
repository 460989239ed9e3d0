#pragma once

#include <string>

namespace sdk {

/// What one paid impression earned, as the SDK reports it.
struct AdValue {
    /// How the value was determined.
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

    long long Value = 0;                                 ///< in millionths of the currency unit
    std::string CurrencyCode = "USD";                    ///< ISO 4217 code
    PrecisionType Precision = PrecisionType::Estimated;  ///< how exact Value is
};

}  // namespace sdk
