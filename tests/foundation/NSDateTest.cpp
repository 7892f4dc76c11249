/*
 * Checks that the current date is the device's clock origin plus the time the virtual main loop
 * has run, so that no test waits for real time, and that a date's text is in UTC.
 */
#include "DeviceSettingsFixture.h"
#include "Foundation/NSDate.h"

using NSDateTest = DeviceSettingsFixture;

TEST_F(NSDateTest, PresentMomentIsTheClockOriginMovedOnByTheVirtualClock) {
    DeviceSettings::current().clockOrigin = 1797580800;
    EXPECT_EQ(NSDate::date()->timeIntervalSince1970(), 1797580800);
    MainLoop::main().advance(90.5);
    EXPECT_EQ(NSDate::date()->timeIntervalSince1970(), 1797580800 + 90.5);
    DeviceSettings::current().clockOrigin = 0;
    EXPECT_EQ(NSDate::date()->timeIntervalSince1970(), 90.5);
}

TEST_F(NSDateTest, DescriptionIsUtcWithWholeSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    DeviceSettings::current().timeZone = "Asia/Shanghai";  // must not matter
    // Fractions are floored, not rounded or cut towards zero: 951868799.999 stays on 29 February,
    // and -0.5 falls in the last second of 1969.
    for (const Case& c : {Case{0, "1970-01-01 00:00:00 +0000"}, Case{1797580800, "2026-12-18 08:00:00 +0000"},
                          Case{951868799.999, "2000-02-29 23:59:59 +0000"}, Case{-0.5, "1969-12-31 23:59:59 +0000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSDate::dateWithTimeIntervalSince1970(c.seconds)->description(), c.text);
    }
}
