// The device settings the console takes before launch: {"device": {...}}.
#include <cctype>
#include <cstdio>
#include <ctime>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/DeviceSettings.h"
#include "Foundation/NSCalendar.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSTimeZone.h"
#include "PhoneClock.h"
#include "dispatch/MainLoop.h"

using nlohmann::json;

namespace {
constexpr const char* kMomentForm = "\"now\" must be a moment like 2026-12-18T08:00:00Z";

// A calendar moment that exists: timegm would quietly carry month 13 or day 45 over.
void checkFields(std::tm parts) {
    const std::tm wanted = parts;
    const std::time_t seconds = timegm(&parts);
    std::tm back{};
    if (wanted.tm_mon < 0 || wanted.tm_mon > 11 || wanted.tm_sec > 59 || !gmtime_r(&seconds, &back) ||
        back.tm_year != wanted.tm_year || back.tm_mon != wanted.tm_mon || back.tm_mday != wanted.tm_mday ||
        back.tm_hour != wanted.tm_hour || back.tm_min != wanted.tm_min || back.tm_sec != wanted.tm_sec)
        fail("\"now\" names no moment of the calendar");
}

// Digits after the point, as a fraction; those past nanoseconds change nothing a clock shows.
double fractionOf(const std::string& digits) {
    double fraction = 0;
    double scale = 0.1;
    for (std::size_t i = 0; i < digits.size() && i < 9; ++i, scale /= 10) fraction += (digits[i] - '0') * scale;
    return fraction;
}

// "2026-12-18T08:00:00Z", with optional fractions of a second and a "+08:00" style offset.
double parseMoment(const std::string& moment) {
    std::tm parts{};
    int consumed = 0;
    if (std::sscanf(moment.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
        fail(kMomentForm);
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    checkFields(parts);
    double seconds = static_cast<double>(timegm(&parts));
    std::string rest = moment.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty() && rest[0] == '.') {
        std::size_t end = 1;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        if (end == 1) fail(kMomentForm);
        seconds += fractionOf(rest.substr(1, end - 1));
        rest = rest.substr(end);
    }
    int hours = 0, minutes = 0;
    char sign = 0;
    if (rest == "Z") return seconds;
    if (std::sscanf(rest.c_str(), "%c%2d:%2d", &sign, &hours, &minutes) == 3 && (sign == '+' || sign == '-') &&
        rest.size() == 6 && hours <= 23 && minutes <= 59 && hours >= 0 && minutes >= 0)
        return seconds - (sign == '+' ? 1 : -1) * (hours * 3600 + minutes * 60);
    fail("\"now\" must end in Z or an offset like +08:00");
}

DeviceSettings& device() { return DeviceSettings::current(); }

// The sizes of the phones and tablets the app runs on, in points; the toolbars are laid out for
// nothing narrower.
constexpr double kNarrowest = 320, kLowest = 480, kLargest = 1366;

const ConsoleEvents::DeviceSetting screen("screen", [](const json& value) {
    if (!value.is_array() || value.size() != 2) fail("\"screen\" is [width, height] in points");
    const double width = number(value[0], "screen"), height = number(value[1], "screen");
    if (!(width >= kNarrowest && width <= kLargest && height >= kLowest && height <= kLargest))
        fail("\"screen\" is [width, height] in points, from [320, 480] to [1366, 1366]");
    device().screenWidth = value[0].get<double>();
    device().screenHeight = value[1].get<double>();
});

const ConsoleEvents::DeviceSetting systemVersion("systemVersion", [](const json& value) {
    device().systemVersion = text(value, "\"systemVersion\"");
});

const ConsoleEvents::DeviceSetting timeZone("timeZone", [](const json& value) {
    const std::string zone = text(value, "\"timeZone\"");
    if (!NSTimeZone::timeZoneWithName(zone)) fail("unknown time zone \"" + zone + "\"");
    device().timeZone = zone;
});

const ConsoleEvents::DeviceSetting locale("locale", [](const json& value) {
    const std::string identifier = text(value, "\"locale\"");
    if (!NSLocale::isKnownLocaleIdentifier(identifier)) fail("unknown locale \"" + identifier + "\"");
    device().locale = identifier;
});

const ConsoleEvents::DeviceSetting calendar("calendar", [](const json& value) {
    const std::string identifier = text(value, "\"calendar\"");
    if (!alloc<NSCalendar>()->initWithCalendarIdentifier(identifier)) fail("unknown calendar \"" + identifier + "\"");
    device().calendar = identifier;
});

const ConsoleEvents::DeviceSetting now("now", [](const json& value) {
    const double moment = parseMoment(text(value, "\"now\""));
    PhoneClock::checkMoment(moment + MainLoop::main().now(), "\"now\"");
    device().clockOrigin = moment - MainLoop::main().now();
});
}  // namespace
