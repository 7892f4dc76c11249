#include "UIDatePicker.h"

#include "Foundation/NSCalendar.h"
#include "Foundation/NSDateFormatter.h"

#include <nlohmann/json.hpp>

std::shared_ptr<UIDatePicker> UIDatePicker::initWithFrame(const CGRect& frame) {
    UIControl::initWithFrame(frame);
    date_ = NSDate::date();
    return self<UIDatePicker>();
}

std::shared_ptr<NSDate> UIDatePicker::clamped(std::shared_ptr<NSDate> date) const {
    if (!date) return date_;
    if (maximumDate_ && date->timeIntervalSince1970() > maximumDate_->timeIntervalSince1970()) return maximumDate_;
    if (minimumDate_ && date->timeIntervalSince1970() < minimumDate_->timeIntervalSince1970()) return minimumDate_;
    return date;
}

void UIDatePicker::setDate(const std::shared_ptr<NSDate>& date) { date_ = clamped(date); }

void UIDatePicker::setMinimumDate(const std::shared_ptr<NSDate>& date) {
    minimumDate_ = date;
    date_ = clamped(date_);
}

void UIDatePicker::setMaximumDate(const std::shared_ptr<NSDate>& date) {
    maximumDate_ = date;
    date_ = clamped(date_);
}

bool UIDatePicker::turnToDay(const std::string& day) {
    auto formatter = alloc<NSDateFormatter>()->init();
    formatter->setDateFormat("yyyy-MM-dd");
    auto midnight = formatter->dateFromString(day);
    if (!midnight) return false;
    auto calendar = NSCalendar::currentCalendar();
    NSDateComponents turned = calendar->components_fromDate(midnight);
    const NSDateComponents current = calendar->components_fromDate(date_);
    turned.hour = current.hour;
    turned.minute = current.minute;
    turned.second = current.second;
    date_ = clamped(calendar->dateFromComponents(turned));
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
    node["date"] = dayAndMoment(date_);
    node["maximumDate"] = dayAndMoment(maximumDate_);
    node["locale"] = locale_ ? nlohmann::json(locale_->localeIdentifier()) : nlohmann::json();
}
