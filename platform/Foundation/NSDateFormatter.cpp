#include "NSDateFormatter.h"

#include <map>
#include <tuple>

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

class NSDateFormatter::Formatter {
public:
    // Pattern, locale identifier, calendar identifier and zone name: all a formatter is built from.
    using Key = std::tuple<std::string, std::string, std::string, std::string>;

    explicit Formatter(std::unique_ptr<icu::SimpleDateFormat> format) : format_(std::move(format)) {}
    const icu::SimpleDateFormat& icu() const { return *format_; }

    // The one formatter for the key, made on first use; null when ICU cannot make it.
    static std::shared_ptr<const Formatter> shared(const Key& key);
    static void forgetShared() { formats().clear(); }

private:
    // A phone meets few patterns and settings; should it meet many, past this many they are made afresh.
    static constexpr std::size_t kMostShared = 64;

    static std::map<Key, std::shared_ptr<const Formatter>>& formats() {
        static std::map<Key, std::shared_ptr<const Formatter>> made;
        return made;
    }

    std::unique_ptr<icu::SimpleDateFormat> format_;
};

namespace {
// The formatter's calendar overrides any the locale identifier names; digits are forced to ASCII
// for locales whose own are others (Arabic, Persian, ...).
icu::Locale formattingLocale(const std::string& identifier, const std::string& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(identifier.c_str());
    locale.setKeywordValue("calendar", calendar.c_str(), status);
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const std::string& pattern, const icu::Locale& locale,
                                                  const std::string& zoneName) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), locale, status);
    if (U_FAILURE(status)) return nullptr;
    format->setLenient(false);
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneName)));
    return format;
}

// A strict read refuses a text whose moment falls in a gap of the zone (a day whose midnight the
// clocks skip). Such a text still names that day, at its first moment: a lenient read moves it
// past the gap, and writing it back gives the very text only when nothing else was bent.
std::shared_ptr<NSDate> dateInZoneGap(const icu::SimpleDateFormat& strict, const icu::UnicodeString& text) {
    std::unique_ptr<icu::SimpleDateFormat> lenient(strict.clone());
    lenient->setLenient(true);
    icu::ParsePosition position(0);
    const UDate moment = lenient->parse(text, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length()) return nullptr;
    icu::UnicodeString written;
    strict.format(moment, written);
    if (written != text) return nullptr;
    return NSDate::dateWithTimeIntervalSince1970(moment / 1000.0);
}

}  // namespace

std::shared_ptr<const NSDateFormatter::Formatter> NSDateFormatter::Formatter::shared(const Key& key) {
    auto& made = formats();
    if (auto found = made.find(key); found != made.end()) return found->second;
    if (made.size() >= kMostShared) made.clear();
    const auto& [pattern, localeIdentifier, calendarIdentifier, zoneName] = key;
    auto format = makeFormat(pattern, formattingLocale(localeIdentifier, calendarIdentifier), zoneName);
    auto formatter = format ? std::make_shared<const Formatter>(std::move(format)) : nullptr;
    made.emplace(key, formatter);
    return formatter;
}

NSDateFormatter::NSDateFormatter() = default;
NSDateFormatter::~NSDateFormatter() = default;

std::shared_ptr<NSDateFormatter> NSDateFormatter::init() {
    locale_ = NSLocale::currentLocale();
    timeZone_ = NSTimeZone::systemTimeZone();
    calendar_ = NSCalendar::currentCalendar();
    formatter_.reset();
    return self<NSDateFormatter>();
}

void NSDateFormatter::setDateFormat(const std::string& format) {
    dateFormat_ = format;
    formatter_.reset();
}

void NSDateFormatter::setLocale(std::shared_ptr<NSLocale> locale) {
    locale_ = locale ? std::move(locale) : NSLocale::currentLocale();
    formatter_.reset();
}

void NSDateFormatter::setTimeZone(std::shared_ptr<NSTimeZone> zone) {
    timeZone_ = zone ? std::move(zone) : NSTimeZone::systemTimeZone();
    formatter_.reset();
}

void NSDateFormatter::setCalendar(std::shared_ptr<NSCalendar> calendar) {
    calendar_ = calendar ? std::move(calendar) : NSCalendar::currentCalendar();
    formatter_.reset();
}

void NSDateFormatter::resetSharedFormats() { Formatter::forgetShared(); }

const NSDateFormatter::Formatter* NSDateFormatter::formatter() const {
    // A formatter that was only alloc'ed has nothing to build from until init().
    if (formatter_ || !locale_ || !timeZone_ || !calendar_) return formatter_.get();
    formatter_ = Formatter::shared(
        {dateFormat_, locale_->localeIdentifier(), calendar_->calendarIdentifier(), timeZone_->name()});
    return formatter_.get();
}

std::shared_ptr<NSDate> NSDateFormatter::dateFromString(const std::string& text) const {
    const Formatter* format = formatter();
    if (!format) return nullptr;
    const icu::UnicodeString unicodeText = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    const UDate moment = format->icu().parse(unicodeText, position);
    const bool wholeText = position.getIndex() == unicodeText.length();
    if (position.getErrorIndex() < 0 && position.getIndex() > 0 && wholeText)
        return NSDate::dateWithTimeIntervalSince1970(moment / 1000.0);
    return dateInZoneGap(format->icu(), unicodeText);
}

std::string NSDateFormatter::stringFromDate(const std::shared_ptr<NSDate>& date) const {
    const Formatter* format = date ? formatter() : nullptr;
    if (!format) return {};
    icu::UnicodeString unicodeText;
    UErrorCode status = U_ZERO_ERROR;
    format->icu().format(date->timeIntervalSince1970() * 1000.0, unicodeText, nullptr, status);
    std::string text;
    return U_FAILURE(status) ? text : unicodeText.toUTF8String(text);
}
