#include "NSTimeZone.h"

#include <unicode/timezone.h>

#include "Foundation/DeviceSettings.h"

namespace {
// ICU answers an unknown name with this zone rather than failing.
constexpr const char* kUnknownZone = "Etc/Unknown";

std::string idOf(const icu::TimeZone& zone) {
    icu::UnicodeString id;
    zone.getID(id);
    std::string text;
    return id.toUTF8String(text);
}

bool isKnownZone(const std::string& name) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    return zone && idOf(*zone) != kUnknownZone;
}

std::string hostZoneName() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    return zone ? idOf(*zone) : kUnknownZone;
}
}  // namespace

std::shared_ptr<NSTimeZone> NSTimeZone::systemTimeZone() {
    const std::string& configured = DeviceSettings::current().timeZone;
    auto zone = timeZoneWithName(configured.empty() ? hostZoneName() : configured);
    // The phone falls back to GMT rather than having no zone at all.
    return zone ? zone : alloc<NSTimeZone>();
}

std::shared_ptr<NSTimeZone> NSTimeZone::timeZoneWithName(const std::string& name) {
    return alloc<NSTimeZone>()->initWithName(name);
}

std::shared_ptr<NSTimeZone> NSTimeZone::initWithName(const std::string& name) {
    if (!isKnownZone(name)) return nullptr;
    name_ = name;
    return self<NSTimeZone>();
}
