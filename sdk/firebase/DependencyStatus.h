/*
 * Lists the results a dependency check can give and supplies the text for each, which the check
 * puts in its transcript line.
 */
#pragma once

namespace sdk {

/// What the check of the services' platform libraries found; only Available lets them run.
enum class DependencyStatus {
    // Analytics compares with this value alone, so every other status stops events alike.
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

/// The status's name ("Available", "UnavailableOther", ...).
inline const char* DependencyStatusName(DependencyStatus status) {
    // There is no default label, so compilers can warn about an enumerator without a case.
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // caller still gets a valid string.
    return "UnavailableOther";
}

}  // namespace sdk
