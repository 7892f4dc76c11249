#include "NSDate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Foundation/DeviceSettings.h"
#include "dispatch/MainLoop.h"

std::shared_ptr<NSDate> NSDate::date() {
    return dateWithTimeIntervalSince1970(DeviceSettings::current().clockOrigin + MainLoop::main().now());
}

std::shared_ptr<NSDate> NSDate::dateWithTimeIntervalSince1970(double seconds) {
    return alloc<NSDate>()->initWithTimeIntervalSince1970(seconds);
}

std::shared_ptr<NSDate> NSDate::initWithTimeIntervalSince1970(double seconds) {
    seconds_ = seconds;
    return self<NSDate>();
}

namespace {
// Moments further off than this are shown as this: a long long of seconds holds them all, and a
// year count fits a long long many times over. The phone's clock never comes near (PhoneClock).
constexpr double kFarthest = 1e17;

struct CivilDay {
    long long year;
    unsigned month, day;
};

// The proleptic Gregorian day of a count of days since 1970-01-01, for any count.
CivilDay civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = static_cast<unsigned>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const unsigned month = static_cast<unsigned>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}
}  // namespace

std::string NSDate::description() const {
    const double bounded = std::isnan(seconds_) ? 0 : std::clamp(seconds_, -kFarthest, kFarthest);
    // Floor, not truncate, so a moment just before 1970 still shows 1969-12-31 23:59:59.
    const long long moment = static_cast<long long>(std::floor(bounded));
    const long long days = moment >= 0 ? moment / 86400 : -((-moment + 86399) / 86400);
    const long long inDay = moment - days * 86400;
    const CivilDay civil = civilFromDays(days);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld +0000", civil.year, civil.month, civil.day,
                  inDay / 3600, inDay / 60 % 60, inDay % 60);
    return text;
}
