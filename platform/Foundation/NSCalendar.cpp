/*
 * Converts between moments and calendar fields, building a fresh ICU calendar for each conversion
 * from the stored identifier and the zone. Both directions walk the same field table, so a row
 * added there is read and written alike. No ICU object is kept between calls, so a changed zone
 * takes effect at the next conversion.
 */
#include "NSCalendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "Foundation/DeviceSettings.h"

namespace {
struct Field {
    UCalendarDateFields icuField;
    int NSDateComponents::*member;
    int offset;  // ICU counts months from 0
};

constexpr Field kFields[] = {
    {UCAL_ERA, &NSDateComponents::era, 0},          {UCAL_YEAR, &NSDateComponents::year, 0},
    {UCAL_MONTH, &NSDateComponents::month, 1},      {UCAL_DATE, &NSDateComponents::day, 0},
    {UCAL_HOUR_OF_DAY, &NSDateComponents::hour, 0}, {UCAL_MINUTE, &NSDateComponents::minute, 0},
    {UCAL_SECOND, &NSDateComponents::second, 0},
};

std::unique_ptr<icu::Calendar> makeCalendar(const std::string& identifier, const std::string& zoneName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::getRoot();
    locale.setKeywordValue("calendar", identifier.c_str(), status);
    auto* zone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneName));
    // createInstance takes ownership of the zone, so it is not deleted here. A failure of
    // setKeywordValue stays in status, so the one check below covers both calls.
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(zone, locale, status));
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

// ICU quietly gives the Gregorian calendar for a keyword it does not know.
bool isKnownCalendar(const std::string& identifier) {
    auto calendar = makeCalendar(identifier, "GMT");
    // For an unknown "foo" the calendar made is of type "gregorian", which differs from "foo", so
    // the identifier is refused.
    return calendar && identifier == calendar->getType();
}
}  // namespace

std::shared_ptr<NSCalendar> NSCalendar::currentCalendar() {
    auto calendar = alloc<NSCalendar>()->initWithCalendarIdentifier(DeviceSettings::current().calendar);
    return calendar ? calendar : alloc<NSCalendar>()->initWithCalendarIdentifier("gregorian");
}

std::shared_ptr<NSCalendar> NSCalendar::initWithCalendarIdentifier(const std::string& identifier) {
    if (!isKnownCalendar(identifier)) return nullptr;
    identifier_ = identifier;
    timeZone_ = NSTimeZone::systemTimeZone();
    return self<NSCalendar>();
}

std::shared_ptr<NSTimeZone> NSCalendar::timeZone() const {
    // While no zone is set, the system zone is looked up anew on each call.
    return timeZone_ ? timeZone_ : NSTimeZone::systemTimeZone();
}

void NSCalendar::setTimeZone(std::shared_ptr<NSTimeZone> zone) { timeZone_ = std::move(zone); }

NSDateComponents NSCalendar::components_fromDate(const std::shared_ptr<NSDate>& date) const {
    NSDateComponents components;
    auto calendar = makeCalendar(identifier_, timeZone()->name());
    if (!date || !calendar) return components;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(date->timeIntervalSince1970() * 1000.0, status);
    for (const Field& field : kFields) {
        const int value = calendar->get(field.icuField, status);
        // Returns fresh components, so a failure midway does not hand back half-filled ones.
        if (U_FAILURE(status)) return NSDateComponents{};
        // ICU gives 0 for January and the offset makes it 1; dateFromComponents subtracts the same
        // offset.
        components.*field.member = value + field.offset;
    }
    return components;
}

std::shared_ptr<NSDate> NSCalendar::dateFromComponents(const NSDateComponents& components) const {
    auto calendar = makeCalendar(identifier_, timeZone()->name());
    if (!calendar) return nullptr;
    // A new ICU calendar holds the present moment; without this, fields left undefined, and the
    // milliseconds, would come from now.
    calendar->clear();
    for (const Field& field : kFields) {
        const int value = components.*field.member;
        if (value != NSDateComponentUndefined) calendar->set(field.icuField, value - field.offset);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UDate moment = calendar->getTime(status);
    if (U_FAILURE(status)) return nullptr;
    return NSDate::dateWithTimeIntervalSince1970(moment / 1000.0);
}
