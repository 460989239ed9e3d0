#pragma once

namespace testing_support {

/// True in a build under AddressSanitizer. Such a process also holds shadow memory and a quarantine of freed
/// blocks, so its peak resident memory says nothing of the game's own: memory figures are checked in plain
/// builds only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace testing_support
