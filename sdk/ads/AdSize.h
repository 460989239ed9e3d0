#pragma once

namespace sdk {

/// The size of a banner view.
struct AdSize {
    /// The shapes the SDK knows.
    enum class Kind { Standard, MediumRectangle, AnchoredAdaptive };
    /// The orientation an adaptive banner is anchored for.
    enum class Orientation { Current, Portrait, Landscape };

    /// Width that means "the screen's whole width".
    static constexpr int FullWidth = -1;

    int width = 320;
    int height = 50;
    Kind kind = Kind::Standard;
    Orientation orientation = Orientation::Current;

    /// The standard 320x50 banner.
    static AdSize Banner() { return {320, 50, Kind::Standard, Orientation::Current}; }
    /// The 300x250 medium rectangle.
    static AdSize MediumRectangle() { return {300, 250, Kind::MediumRectangle, Orientation::Current}; }
    /// A banner as wide as `width` (or the screen) whose height the SDK picks for the orientation.
    static AdSize AnchoredAdaptive(int width, Orientation orientation) {
        return {width, 0, Kind::AnchoredAdaptive, orientation};
    }
};

}  // namespace sdk
