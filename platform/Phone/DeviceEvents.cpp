// The device settings the console takes before launch: {"device": {...}}.
#include <cctype>
#include <ctime>
#include <optional>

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
constexpr std::size_t kCalendarLength = 19;  // YYYY-MM-DDThh:mm:ss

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

// The number written by the digits at [at, at + count): none unless every one is a digit.
std::optional<int> digitsAt(const std::string& text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Exactly YYYY-MM-DDThh:mm:ss, at fixed places: a sign or a blank where a digit belongs fails.
std::tm calendarFields(const std::string& moment) {
    if (moment.size() < kCalendarLength || moment[4] != '-' || moment[7] != '-' || moment[10] != 'T' || moment[13] != ':' ||
        moment[16] != ':')
        fail(kMomentForm);
    const auto year = digitsAt(moment, 0, 4), month = digitsAt(moment, 5, 2), day = digitsAt(moment, 8, 2),
               hour = digitsAt(moment, 11, 2), minute = digitsAt(moment, 14, 2), second = digitsAt(moment, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) fail(kMomentForm);
    std::tm parts{};
    parts.tm_year = *year - 1900;
    parts.tm_mon = *month - 1;
    parts.tm_mday = *day;
    parts.tm_hour = *hour;
    parts.tm_min = *minute;
    parts.tm_sec = *second;
    return parts;
}

// What the zone adds to UTC, in seconds: "Z", or a sign and hh:mm.
double offsetOf(const std::string& zone) {
    if (zone == "Z") return 0;
    const auto hours = digitsAt(zone, 1, 2), minutes = digitsAt(zone, 4, 2);
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !hours || !minutes ||
        *hours > 23 || *minutes > 59)
        fail("\"now\" must end in Z or an offset like +08:00");
    return (zone[0] == '+' ? 1 : -1) * (*hours * 3600 + *minutes * 60);
}

// "2026-12-18T08:00:00Z", with optional fractions of a second and a "+08:00" style offset.
double parseMoment(const std::string& moment) {
    std::tm parts = calendarFields(moment);
    checkFields(parts);
    double seconds = static_cast<double>(timegm(&parts));
    std::size_t end = kCalendarLength;
    if (end < moment.size() && moment[end] == '.') {
        const std::size_t digits = ++end;
        while (end < moment.size() && std::isdigit(static_cast<unsigned char>(moment[end]))) ++end;
        if (end == digits) fail(kMomentForm);
        seconds += fractionOf(moment.substr(digits, end - digits));
    }
    return seconds - offsetOf(moment.substr(end));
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
    if (!NSTimeZone::timeZoneWithName(zone)) fail("unknown time zone " + quoted(zone));
    device().timeZone = zone;
});

const ConsoleEvents::DeviceSetting locale("locale", [](const json& value) {
    const std::string identifier = text(value, "\"locale\"");
    if (!NSLocale::isKnownLocaleIdentifier(identifier)) fail("unknown locale " + quoted(identifier));
    device().locale = identifier;
});

const ConsoleEvents::DeviceSetting calendar("calendar", [](const json& value) {
    const std::string identifier = text(value, "\"calendar\"");
    if (!alloc<NSCalendar>()->initWithCalendarIdentifier(identifier)) fail("unknown calendar " + quoted(identifier));
    device().calendar = identifier;
});

const ConsoleEvents::DeviceSetting now("now", [](const json& value) {
    const double moment = parseMoment(text(value, "\"now\""));
    PhoneClock::checkMoment(moment + MainLoop::main().now(), "\"now\"");
    device().clockOrigin = moment - MainLoop::main().now();
});
}  // namespace
