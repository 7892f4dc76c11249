#pragma once
#include <cmath>
#include <limits>

#include "Foundation/NSDate.h"
#include "Foundation/NSLocale.h"
#include "UIControl.h"

enum UIDatePickerMode : long {
    UIDatePickerModeTime = 0,
    UIDatePickerModeDate = 1,
    UIDatePickerModeDateAndTime = 2,
};

// The date wheel. Its date never leaves the range between its minimum and maximum dates.
class UIDatePicker : public UIControl {
public:
    std::shared_ptr<UIDatePicker> initWithFrame(const CGRect& frame);

    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
    // The dates are kept as moments and handed out as new NSDate objects, as the phone's wheel
    // does: a hidden wheel stays in the view tree, and small is better.
    std::shared_ptr<NSDate> date() const { return dateOf(date_); }
    void setDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSDate> minimumDate() const { return dateOf(minimumDate_); }
    void setMinimumDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSDate> maximumDate() const { return dateOf(maximumDate_); }
    void setMaximumDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSLocale> locale() const { return locale_; }
    void setLocale(const std::shared_ptr<NSLocale>& locale) { locale_ = locale; }

    // The user turns the wheel to a day, given as a date text "yyyy-MM-dd" of the device's
    // calendar; the time of day stays. False when the text is not such a day.
    bool turnToDay(const std::string& day);

    void inspectDetails(nlohmann::json& node) const override;

private:
    // Seconds since 1970; NaN for no date.
    static constexpr double kNoDate = std::numeric_limits<double>::quiet_NaN();
    static double momentOf(const std::shared_ptr<NSDate>& date) { return date ? date->timeIntervalSince1970() : kNoDate; }
    static std::shared_ptr<NSDate> dateOf(double moment) {
        return std::isnan(moment) ? nullptr : NSDate::dateWithTimeIntervalSince1970(moment);
    }
    double clamped(double moment) const;

    UIDatePickerMode mode_ = UIDatePickerModeDateAndTime;
    double date_ = kNoDate;
    double minimumDate_ = kNoDate;
    double maximumDate_ = kNoDate;
    std::shared_ptr<NSLocale> locale_;
};
