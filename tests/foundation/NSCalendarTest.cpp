/*
 * Checks that NSCalendar splits a moment into date fields and builds a moment from such fields,
 * for several calendars and zones. Most tests name both the calendar and the zone, so their
 * results do not hang on the device settings; the last one tests those settings. Moments built
 * from fields are compared as seconds or as UTC text, which keeps the calendar's zone out of the
 * comparison.
 */
#include <memory>
#include <string>

#include "DeviceSettingsFixture.h"
#include "Foundation/NSCalendar.h"

namespace {
class NSCalendarTest : public DeviceSettingsFixture {
protected:
    // The identifier has to be a known one: initWithCalendarIdentifier gives null for others, and
    // the result is used at once.
    static std::shared_ptr<NSCalendar> calendar(const std::string& identifier, const std::string& zone) {
        auto calendar = alloc<NSCalendar>()->initWithCalendarIdentifier(identifier);
        calendar->setTimeZone(NSTimeZone::timeZoneWithName(zone));
        return calendar;
    }
};

constexpr double k2026Dec17At1830Utc = 1797532215;  // 2026-12-17 18:30:15 UTC, 02:30:15 next day in Shanghai
}  // namespace

TEST_F(NSCalendarTest, SplitsAMomentInItsZoneAndPutsItBackTogether) {
    struct Case {
        const char* identifier;
        int era;
        int year;
    };
    // The quarter second has no field to go into, so the moment put back together below is the
    // whole second.
    auto moment = NSDate::dateWithTimeIntervalSince1970(k2026Dec17At1830Utc + 0.25);
    // The same day has the year 2026, 2026 + 543 = 2569, or 8, counted from 2019 as year 1 of the
    // current Japanese era. Era numbers belong to each calendar, and 0 is a real one.
    for (const Case& c : {Case{"gregorian", 1, 2026}, Case{"buddhist", 0, 2569}, Case{"japanese", 236, 8}}) {
        SCOPED_TRACE(c.identifier);
        auto shanghai = calendar(c.identifier, "Asia/Shanghai");
        const NSDateComponents parts = shanghai->components_fromDate(moment);
        EXPECT_EQ(parts, (NSDateComponents{c.era, c.year, 12, 18, 2, 30, 15}));
        EXPECT_EQ(shanghai->dateFromComponents(parts)->timeIntervalSince1970(), k2026Dec17At1830Utc);
    }
}

TEST_F(NSCalendarTest, TurningToAnotherDayKeepsTheLocalTimeAcrossADaylightSavingChange) {
    auto losAngeles = calendar("gregorian", "America/Los_Angeles");
    auto march1st = NSDate::dateWithTimeIntervalSince1970(1772388900);  // 10:15 PST
    NSDateComponents parts = losAngeles->components_fromDate(march1st);
    // Daylight saving time begins between the two days. Adding 19 times 86400 seconds would give
    // 18:15 UTC, which is 11:15 local time; changing the day field keeps 10:15, now 17:15 UTC.
    parts.day = 20;
    auto march20th = losAngeles->dateFromComponents(parts);
    EXPECT_EQ(march20th->description(), "2026-03-20 17:15:00 +0000");  // 10:15 PDT
}

TEST_F(NSCalendarTest, FieldsLeftOutTakeTheDefaultsAndOverflowCarriesOver) {
    struct Case {
        const char* identifier;
        NSDateComponents parts;
        const char* utc;
    };
    // Month and day default to 1 and the time to midnight. A missing era means the current one, so
    // Japanese year 8 is 2026. Excess carries upward: January 32 becomes February 1, and second 60
    // on New Year's Eve runs through to the next year.
    const Case cases[] = {
        {"gregorian", {.year = 2026, .month = 12, .day = 18}, "2026-12-18 00:00:00 +0000"},
        {"gregorian", {.year = 2026}, "2026-01-01 00:00:00 +0000"},
        {"japanese", {.year = 8, .month = 12, .day = 18, .hour = 9}, "2026-12-18 09:00:00 +0000"},
        {"gregorian", {.year = 2026, .month = 1, .day = 32}, "2026-02-01 00:00:00 +0000"},
        {"gregorian", {.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 60},
         "2027-01-01 00:00:00 +0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        EXPECT_EQ(calendar(c.identifier, "UTC")->dateFromComponents(c.parts)->description(), c.utc);
    }
}

TEST_F(NSCalendarTest, EraZeroIsAnEraNotALeftOutField) {
    auto gregorian = calendar("gregorian", "UTC");
    auto beforeChrist = gregorian->dateFromComponents({.era = 0, .year = 1, .month = 6, .day = 1});
    auto annoDomini = gregorian->dateFromComponents({.year = 1, .month = 6, .day = 1});
    // June of 1 BC and June of AD 1 lie about a year apart, and a day of tolerance leaves room for
    // the leap day. Taking era 0 as left out would make both the same moment, with a difference of
    // 0.
    EXPECT_NEAR(annoDomini->timeIntervalSince1970() - beforeChrist->timeIntervalSince1970(), 366 * 86400.0, 86400);
    EXPECT_EQ(gregorian->components_fromDate(beforeChrist), (NSDateComponents{0, 1, 6, 1, 0, 0, 0}));
}

TEST_F(NSCalendarTest, UnknownIdentifierGivesNoCalendar) {
    // A known name followed by more text is refused as well.
    for (const char* identifier : {"", "nonsense", "gregorian calendar"}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(alloc<NSCalendar>()->initWithCalendarIdentifier(identifier), nullptr);
    }
}

TEST_F(NSCalendarTest, CurrentCalendarFollowsTheDeviceSettings) {
    DeviceSettings::current().calendar = "islamic-civil";
    DeviceSettings::current().timeZone = "Asia/Riyadh";
    auto current = NSCalendar::currentCalendar();
    EXPECT_EQ(current->calendarIdentifier(), "islamic-civil");
    EXPECT_EQ(current->timeZone()->name(), "Asia/Riyadh");

    DeviceSettings::current().calendar = "nonsense";
    // An unknown identifier in the settings falls back to Gregorian, while passing one to
    // initWithCalendarIdentifier gives null.
    EXPECT_EQ(NSCalendar::currentCalendar()->calendarIdentifier(), "gregorian");
}
