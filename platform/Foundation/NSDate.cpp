#include "NSDate.h"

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

std::string NSDate::description() const {
    using namespace std::chrono;
    // Floor, not truncate, so a moment just before 1970 still shows 1969-12-31 23:59:59.
    const sys_seconds moment{seconds{static_cast<long long>(std::floor(seconds_))}};
    const sys_days day = floor<days>(moment);
    const year_month_day ymd{day};
    const hh_mm_ss time{moment - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d +0000", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}
