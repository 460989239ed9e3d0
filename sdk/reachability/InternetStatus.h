#pragma once

namespace sdk {

/// Stand-in for the internet-status package: whether its default target can be reached. The device's
/// reachability stands for the probe (the play script's `online` and `offline` switch it).
class InternetStatus {
public:
    /// True while the default target answers.
    static bool IsOnline();
};

}  // namespace sdk
