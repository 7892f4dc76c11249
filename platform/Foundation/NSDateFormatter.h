#pragma once
// Turns dates into text and back under a fixed pattern (Unicode/ICU pattern letters, e.g.
// "yyyy-MM-dd"). The calendar decides the year (2563 in the Buddhist calendar for 2020), the
// zone decides the day, the locale decides month and day names. Digits are always ASCII, since
// the web pages read these texts back by pattern.
#include <memory>
#include <string>

#include "Foundation/NSCalendar.h"
#include "Foundation/NSDate.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSTimeZone.h"
#include "objc/NSObject.h"

class NSDateFormatter : public NSObject {
public:
    NSDateFormatter();
    ~NSDateFormatter() override;

    // Takes the phone's locale, zone and calendar as its settings are at this moment.
    std::shared_ptr<NSDateFormatter> init();

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(const std::string& format);
    // For each of these a null value sets the phone's current one back.
    std::shared_ptr<NSLocale> locale() const { return locale_; }
    void setLocale(std::shared_ptr<NSLocale> locale);
    std::shared_ptr<NSTimeZone> timeZone() const { return timeZone_; }
    void setTimeZone(std::shared_ptr<NSTimeZone> zone);
    std::shared_ptr<NSCalendar> calendar() const { return calendar_; }
    void setCalendar(std::shared_ptr<NSCalendar> calendar);

    // Null unless the whole text is a valid date under the format: no leniency, nothing left over.
    std::shared_ptr<NSDate> dateFromString(const std::string& text) const;
    // Empty for a null date.
    std::string stringFromDate(const std::shared_ptr<NSDate>& date) const;

    // Drops the ICU formatters that formatters share.
    static void resetSharedFormats();

private:
    class Formatter;  // the ICU formatter made from the settings above

    // Made when first used and shared by every formatter with the same four settings: building
    // one costs far more than the formatting, and the app makes a new formatter for each date.
    const Formatter* formatter() const;

    std::string dateFormat_;
    std::shared_ptr<NSLocale> locale_;
    std::shared_ptr<NSTimeZone> timeZone_;
    std::shared_ptr<NSCalendar> calendar_;
    mutable std::shared_ptr<const Formatter> formatter_;
};
