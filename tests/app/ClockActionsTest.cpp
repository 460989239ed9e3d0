// The clock verbs' moments and durations.
#include <gtest/gtest.h>

#include "app/ClockActions.h"

namespace {

using app::ClockActions;
using engine::DateTime;
using engine::TimeSpan;

// Checks accepted text against exact values, and near misses against an empty result. The year
// 2028 has a 29 February and 2026 has not, so the same day passes in one and fails in the other.
TEST(ClockActions, ReadsMomentsAndDurationsInTheirOneForm) {
    EXPECT_EQ(ClockActions::ParseMoment("2026-01-01T12:00:00"), DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(ClockActions::ParseMoment("2028-02-29T23:59:59"), DateTime(2028, 2, 29, 23, 59, 59));
    for (const char* bad :
         {"2026-02-29T00:00:00", "2026-1-01T12:00:00", "2026-01-01T24:00:00", "2026-01-01 12:00:00",
          "2026-01-01T12:00", "2026-01-01T12:00:00Z", "+026-01-01T12:00:00", ""})
        EXPECT_FALSE(ClockActions::ParseMoment(bad).has_value()) << bad;

    EXPECT_EQ(ClockActions::ParseDuration("1:00:00"), TimeSpan(1, 0, 0));
    EXPECT_EQ(ClockActions::ParseDuration("-0:30:05"), -TimeSpan(0, 30, 5));
    // Hours may pass 23: 48 hours equal two days. Minutes and seconds need two digits and stop at
    // 59, and a single minus is the only sign taken.
    EXPECT_EQ(ClockActions::ParseDuration("48:00:00"), TimeSpan(2, 0, 0, 0));
    for (const char* bad : {"1:0:00", "1:00:60", "1:60:00", "-", "--1:00:00", "1:00", ":00:00", "1:00:00:00",
                            "123456789:00:00", "+1:00:00", " 1:00:00"})
        EXPECT_FALSE(ClockActions::ParseDuration(bad).has_value()) << bad;
}

}  // namespace
