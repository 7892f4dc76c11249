/*
 * Keeps the wheel's date as a number of seconds and holds it within the optional bounds. Every
 * change of date or bound passes through clamped(), while turnToDay() plays the user's part and is
 * the one path here that also sends the value-changed event.
 */
#include "UIDatePicker.h"

#include "Foundation/NSCalendar.h"
#include "Foundation/NSDateFormatter.h"

#include <nlohmann/json.hpp>

std::shared_ptr<UIDatePicker> UIDatePicker::initWithFrame(const CGRect& frame) {
    UIControl::initWithFrame(frame);
    date_ = momentOf(NSDate::date());
    return self<UIDatePicker>();
}

// A null date leaves the wheel where it is.
double UIDatePicker::clamped(double moment) const {
    if (std::isnan(moment)) return date_;
    // A missing bound is NaN, and comparisons with NaN are false, so it limits nothing. With a
    // maximum of 100, a moment of 150 becomes 100.
    if (moment > maximumDate_) return maximumDate_;
    if (moment < minimumDate_) return minimumDate_;
    return moment;
}

void UIDatePicker::setDate(const std::shared_ptr<NSDate>& date) { date_ = clamped(momentOf(date)); }

void UIDatePicker::setMinimumDate(const std::shared_ptr<NSDate>& date) {
    minimumDate_ = momentOf(date);
    // A new bound can leave the current date outside the range, so the date is clamped again.
    date_ = clamped(date_);
}

void UIDatePicker::setMaximumDate(const std::shared_ptr<NSDate>& date) {
    maximumDate_ = momentOf(date);
    date_ = clamped(date_);
}

bool UIDatePicker::turnToDay(const std::string& day) {
    auto formatter = alloc<NSDateFormatter>()->init();
    formatter->setDateFormat("yyyy-MM-dd");
    auto midnight = formatter->dateFromString(day);
    // Text that cannot be parsed returns here, before the date changes or an event goes out.
    if (!midnight) return false;
    auto calendar = NSCalendar::currentCalendar();
    NSDateComponents turned = calendar->components_fromDate(midnight);
    const NSDateComponents current = calendar->components_fromDate(date());
    // The parsed day carries its own time of day, so the wheel's is copied over it: a wheel at
    // 14:30:10 stays at 14:30:10 on the new day, unless a bound then moves it.
    turned.hour = current.hour;
    turned.minute = current.minute;
    turned.second = current.second;
    date_ = clamped(momentOf(calendar->dateFromComponents(turned)));
    // Sent even when the wheel ends up on the same moment as before.
    sendActionsForControlEvents(UIControlEventValueChanged);
    return true;
}

namespace {
nlohmann::json dayAndMoment(const std::shared_ptr<NSDate>& date) {
    if (!date) return nullptr;
    auto formatter = alloc<NSDateFormatter>()->init();
    formatter->setDateFormat("yyyy-MM-dd");
    return {{"day", formatter->stringFromDate(date)}, {"moment", date->description()}};
}
}  // namespace

void UIDatePicker::inspectDetails(nlohmann::json& node) const {
    node["mode"] = mode_;
    node["date"] = dayAndMoment(date());
    node["maximumDate"] = dayAndMoment(maximumDate());
    node["locale"] = locale_ ? nlohmann::json(locale_->localeIdentifier()) : nlohmann::json();
}
