// The device settings the console takes before launch: {"device": {...}}.
#include <cctype>
#include <cstdio>
#include <ctime>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/DeviceSettings.h"
#include "Foundation/NSTimeZone.h"
#include "dispatch/MainLoop.h"

using nlohmann::json;

namespace {
// "2026-12-18T08:00:00Z", with optional fractions of a second and a "+08:00" style offset.
double parseMoment(const std::string& moment) {
    std::tm parts{};
    int consumed = 0;
    if (std::sscanf(moment.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
        fail("\"now\" must be a moment like 2026-12-18T08:00:00Z");
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    double seconds = static_cast<double>(timegm(&parts));
    std::string rest = moment.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty() && rest[0] == '.') {
        std::size_t end = 1;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        seconds += std::stod("0" + rest.substr(0, end));
        rest = rest.substr(end);
    }
    int hours = 0, minutes = 0;
    char sign = 0;
    if (rest == "Z") return seconds;
    if (std::sscanf(rest.c_str(), "%c%2d:%2d", &sign, &hours, &minutes) == 3 && (sign == '+' || sign == '-') && rest.size() == 6)
        return seconds - (sign == '+' ? 1 : -1) * (hours * 3600 + minutes * 60);
    fail("\"now\" must end in Z or an offset like +08:00");
}

DeviceSettings& device() { return DeviceSettings::current(); }

const ConsoleEvents::DeviceSetting screen("screen", [](const json& value) {
    if (!value.is_array() || value.size() != 2 || number(value[0], "screen") <= 0 || number(value[1], "screen") <= 0)
        fail("\"screen\" is [width, height] in points");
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

const ConsoleEvents::DeviceSetting locale("locale", [](const json& value) { device().locale = text(value, "\"locale\""); });

const ConsoleEvents::DeviceSetting calendar("calendar", [](const json& value) {
    device().calendar = text(value, "\"calendar\"");
});

const ConsoleEvents::DeviceSetting now("now", [](const json& value) {
    device().clockOrigin = parseMoment(text(value, "\"now\"")) - MainLoop::main().now();
});
}  // namespace
