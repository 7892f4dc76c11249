/*
 * Checks how NSDateFormatter writes and reads dates under different patterns, zones, locales and
 * calendars. A formatter copies the device settings when it is made, and its own setters override
 * them afterwards. Tests of device defaults therefore change DeviceSettings before making a
 * formatter, while the others change the formatter itself. Many tests also read the written text
 * back and compare the moment in seconds.
 */
#include <functional>
#include <memory>
#include <string>

#include "DeviceSettingsFixture.h"
#include "Foundation/NSDateFormatter.h"

namespace {
class DateFormatterTest : public DeviceSettingsFixture {
protected:
    // The base class has to set up its environment first, since the settings below are made on top
    // of it. Fixed values keep the expected texts independent of the machine running the tests.
    void SetUp() override {
        DeviceSettingsFixture::SetUp();
        DeviceSettings::current().timeZone = "UTC";
        DeviceSettings::current().locale = "zh_CN";
        DeviceSettings::current().calendar = "gregorian";
    }

    // Only the pattern is given here; zone, locale and calendar come from the device settings at
    // the time of the call, so a test must change those settings first.
    static std::shared_ptr<NSDateFormatter> formatter(const std::string& format) {
        auto formatter = alloc<NSDateFormatter>()->init();
        formatter->setDateFormat(format);
        return formatter;
    }
};

constexpr double k2020Feb29Utc = 1582934400;       // 2020-02-29 00:00 UTC
constexpr double k2026Dec17At1830Utc = 1797532215;  // 2026-12-17 18:30:15 UTC, 02:30 next day in Shanghai
}  // namespace

TEST_F(DateFormatterTest, ParsesToMidnightInTheFormattersZoneAndWritesItBack) {
    struct Case {
        const char* zone;
        double midnight;
    };
    // Midnight comes earlier in zones east of UTC. Shanghai is 8 hours ahead, giving 1582934400 -
    // 28800 = 1582905600; Los Angeles is 8 hours behind in February, giving 1582963200.
    for (const Case& c : {Case{"UTC", k2020Feb29Utc}, Case{"Asia/Shanghai", k2020Feb29Utc - 8 * 3600},
                          Case{"America/Los_Angeles", k2020Feb29Utc + 8 * 3600}}) {
        SCOPED_TRACE(c.zone);
        auto dates = formatter("yyyy-MM-dd");
        dates->setTimeZone(NSTimeZone::timeZoneWithName(c.zone));
        auto date = dates->dateFromString("2020-02-29");
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->timeIntervalSince1970(), c.midnight);
        EXPECT_EQ(dates->stringFromDate(date), "2020-02-29");
    }
}

TEST_F(DateFormatterTest, RejectsTextThatIsNotWhollyAValidDate) {
    auto dates = formatter("yyyy-MM-dd");
    // Besides wrong separators and missing parts, the list has days and months that do not exist.
    // A parser that carried the excess over would turn 2020-02-30 into 1 March. Text before or
    // after a valid date, even a single space, also spoils it.
    for (const char* text : {"2020/02/29", "", "2020-02-30", "2019-02-29", "2020-13-01", "2020-00-10", "2020-02-29x",
                             "2020-02-29 ", "2020-02", "20200229", "x2020-02-29"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(dates->dateFromString(text), nullptr);
    }
}

TEST_F(DateFormatterTest, TimeZoneDecidesTheDayOfAMoment) {
    struct Case {
        const char* zone;
        const char* text;
    };
    auto moment = NSDate::dateWithTimeIntervalSince1970(k2026Dec17At1830Utc);
    for (const Case& c : {Case{"Asia/Shanghai", "2026-12-18 02:30"}, Case{"UTC", "2026-12-17 18:30"},
                          Case{"America/Los_Angeles", "2026-12-17 10:30"}}) {
        SCOPED_TRACE(c.zone);
        // The zone is set on the device, and the formatter made on the next line picks it up. At
        // 18:30 UTC, 8 hours more reach 02:30 on the 18th, and 8 hours less give 10:30 on the
        // 17th.
        DeviceSettings::current().timeZone = c.zone;
        EXPECT_EQ(formatter("yyyy-MM-dd HH:mm")->stringFromDate(moment), c.text);
    }
}

TEST_F(DateFormatterTest, BuddhistCalendarCountsTheYearFromTheBuddhistEra) {
    auto dates = formatter("yyyy-MM-dd");
    dates->setCalendar(alloc<NSCalendar>()->initWithCalendarIdentifier("buddhist"));
    auto day = NSDate::dateWithTimeIntervalSince1970(k2020Feb29Utc);
    // The Buddhist year is the Gregorian one plus 543, so 2020 becomes 2563, while month and day
    // stay the same.
    EXPECT_EQ(dates->stringFromDate(day), "2563-02-29");
    auto read = dates->dateFromString("2563-02-29");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->timeIntervalSince1970(), k2020Feb29Utc);
    // Read in this calendar, 2020 is the Gregorian year 1477, which is not a leap year, so the day
    // is refused.
    EXPECT_EQ(dates->dateFromString("2020-02-29"), nullptr) << "2020 BE had no February 29th";
}

TEST_F(DateFormatterTest, NewFormatterTakesTheSettingsOfTheMomentItIsMade) {
    auto before = formatter("yyyy-MM-dd HH:mm");
    DeviceSettings::current().timeZone = "Asia/Shanghai";
    DeviceSettings::current().calendar = "buddhist";
    auto after = formatter("yyyy-MM-dd HH:mm");

    auto moment = NSDate::dateWithTimeIntervalSince1970(k2026Dec17At1830Utc);
    // This formatter was made before the settings changed, so it keeps UTC and the Gregorian
    // calendar.
    EXPECT_EQ(before->stringFromDate(moment), "2026-12-17 18:30");
    // Both changes show: 2026 + 543 = 2569, and the 8 hours to Shanghai move the day to the 18th.
    EXPECT_EQ(after->stringFromDate(moment), "2569-12-18 02:30");
    EXPECT_EQ(after->timeZone()->name(), "Asia/Shanghai");
    EXPECT_EQ(after->calendar()->calendarIdentifier(), "buddhist");
}

TEST_F(DateFormatterTest, WritesAndReadsAsciiDigitsWhateverTheLocalesOwnDigits) {
    auto day = NSDate::dateWithTimeIntervalSince1970(k2020Feb29Utc);
    // The last entry asks for Arabic-Indic digits by keyword, and even that must not change the
    // output. The year stays 2020 for fa_IR too, because the calendar comes from its own setting
    // and not from the locale.
    for (const char* locale : {"ar_EG", "fa_IR", "bn_BD", "mr_IN", "ar_SA@numbers=arab"}) {
        SCOPED_TRACE(locale);
        auto dates = formatter("yyyy-MM-dd");
        dates->setLocale(alloc<NSLocale>()->initWithLocaleIdentifier(locale));
        EXPECT_EQ(dates->stringFromDate(day), "2020-02-29");
        auto read = dates->dateFromString("2020-02-29");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->timeIntervalSince1970(), k2020Feb29Utc);
    }
}

TEST_F(DateFormatterTest, LocaleNamesTheMonth) {
    struct Case {
        const char* locale;
        const char* text;
    };
    auto day = NSDate::dateWithTimeIntervalSince1970(k2020Feb29Utc);
    // Only the month's name follows the locale. The order of the fields and the comma come from
    // the pattern, hence "二月 29, 2020" for Chinese.
    for (const Case& c : {Case{"en_US", "February 29, 2020"}, Case{"zh_CN", "二月 29, 2020"},
                          Case{"fr_FR", "février 29, 2020"}}) {
        SCOPED_TRACE(c.locale);
        auto dates = formatter("MMMM d, yyyy");
        dates->setLocale(alloc<NSLocale>()->initWithLocaleIdentifier(c.locale));
        EXPECT_EQ(dates->stringFromDate(day), c.text);
        auto read = dates->dateFromString(c.text);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->timeIntervalSince1970(), k2020Feb29Utc);
    }
}

TEST_F(DateFormatterTest, NullDateWritesNothingAndNullSettingsFallBackToTheDevice) {
    auto dates = formatter("yyyy-MM-dd");
    EXPECT_EQ(dates->stringFromDate(nullptr), "");

    // The formatter already exists and holds UTC, so Shanghai can reach it only through the null
    // setter below.
    DeviceSettings::current().timeZone = "Asia/Shanghai";
    dates->setTimeZone(nullptr);
    dates->setLocale(nullptr);
    dates->setCalendar(nullptr);
    EXPECT_EQ(dates->timeZone()->name(), "Asia/Shanghai");
    EXPECT_EQ(dates->stringFromDate(NSDate::dateWithTimeIntervalSince1970(k2026Dec17At1830Utc)), "2026-12-18");
}

// Formatters with the same four settings share what ICU built; one that differs in any of them,
// or is changed after it has written, writes by its own settings.
TEST_F(DateFormatterTest, EachFormatterWritesByItsOwnSettingsAfterAnyChange) {
    struct Case {
        const char* change;
        // Changes a single setting, so the expected text differs from the plain one only where
        // that setting has a say.
        std::function<void(NSDateFormatter&)> apply;
        const char* text;
    };
    const Case cases[] = {
        {"pattern", [](NSDateFormatter& f) { f.setDateFormat("yyyy/MM/dd MMMM"); }, "2026/12/17 十二月"},
        {"locale", [](NSDateFormatter& f) { f.setLocale(alloc<NSLocale>()->initWithLocaleIdentifier("en_US")); },
         "2026-12-17 December"},
        {"zone", [](NSDateFormatter& f) { f.setTimeZone(NSTimeZone::timeZoneWithName("Asia/Shanghai")); },
         "2026-12-18 十二月"},
        {"calendar", [](NSDateFormatter& f) { f.setCalendar(alloc<NSCalendar>()->initWithCalendarIdentifier("buddhist")); },
         "2569-12-17 十二月"},
    };
    auto moment = NSDate::dateWithTimeIntervalSince1970(k2026Dec17At1830Utc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto plain = formatter("yyyy-MM-dd MMMM");
        auto changed = formatter("yyyy-MM-dd MMMM");
        // Writing once before the change matters: it makes sure that whatever was built for the
        // old settings exists and would show up if it were wrongly kept.
        EXPECT_EQ(changed->stringFromDate(moment), "2026-12-17 十二月");
        c.apply(*changed);
        EXPECT_EQ(changed->stringFromDate(moment), c.text);
        // This formatter began with the same settings and first writes after the other one
        // changed, so a change leaking into shared state would appear here.
        EXPECT_EQ(plain->stringFromDate(moment), "2026-12-17 十二月");
        // A formatter made after the change must still get the original settings' result.
        EXPECT_EQ(formatter("yyyy-MM-dd MMMM")->stringFromDate(moment), "2026-12-17 十二月");
    }
}
