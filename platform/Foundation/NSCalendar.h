#pragma once
// A calendar system (identifiers as ICU's calendar keyword: "gregorian", "buddhist", "japanese",
// "islamic-civil", ...) read in a time zone: it splits a moment into era, year, month, day and
// time of day, and puts them back together.
#include <limits>
#include <memory>
#include <string>

#include "Foundation/NSDate.h"
#include "Foundation/NSTimeZone.h"
#include "objc/NSObject.h"

// A field left out of the components: dateFromComponents takes the calendar's default for it
// (the present era, January, the first day, midnight). Era 0 is a real era (BC in the
// Gregorian calendar), so 0 cannot mean "not given".
inline constexpr int NSDateComponentUndefined = std::numeric_limits<int>::max();

struct NSDateComponents {
    int era = NSDateComponentUndefined;
    int year = NSDateComponentUndefined;
    int month = NSDateComponentUndefined;  // 1 for the first month
    int day = NSDateComponentUndefined;
    int hour = NSDateComponentUndefined;
    int minute = NSDateComponentUndefined;
    int second = NSDateComponentUndefined;

    bool operator==(const NSDateComponents&) const = default;
};

class NSCalendar : public NSObject {
public:
    // The phone's calendar, in the phone's zone, as its settings are now.
    static std::shared_ptr<NSCalendar> currentCalendar();

    // Null for an identifier that names no calendar system; the zone is the phone's.
    std::shared_ptr<NSCalendar> initWithCalendarIdentifier(const std::string& identifier);
    const std::string& calendarIdentifier() const { return identifier_; }
    std::shared_ptr<NSTimeZone> timeZone() const;
    // Null sets the phone's zone back.
    void setTimeZone(std::shared_ptr<NSTimeZone> zone);

    // Every field set; a null date gives every field undefined. Fractions of a second are dropped.
    NSDateComponents components_fromDate(const std::shared_ptr<NSDate>& date) const;
    // Out-of-range fields carry over (day 32 of January is February 1st), as on the phone.
    std::shared_ptr<NSDate> dateFromComponents(const NSDateComponents& components) const;

private:
    std::string identifier_ = "gregorian";
    std::shared_ptr<NSTimeZone> timeZone_;
};
