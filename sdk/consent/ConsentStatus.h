#pragma once

namespace sdk {

/// Whether the user still has to give consent.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The status's name ("Required", ...).
inline const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

}  // namespace sdk
