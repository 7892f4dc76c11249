#pragma once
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
    std::shared_ptr<NSDate> date() const { return date_; }
    void setDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSDate> minimumDate() const { return minimumDate_; }
    void setMinimumDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSDate> maximumDate() const { return maximumDate_; }
    void setMaximumDate(const std::shared_ptr<NSDate>& date);
    std::shared_ptr<NSLocale> locale() const { return locale_; }
    void setLocale(const std::shared_ptr<NSLocale>& locale) { locale_ = locale; }

    // The user turns the wheel to a day, given as a date text "yyyy-MM-dd" of the device's
    // calendar; the time of day stays. False when the text is not such a day.
    bool turnToDay(const std::string& day);

    void inspectDetails(nlohmann::json& node) const override;

private:
    std::shared_ptr<NSDate> clamped(std::shared_ptr<NSDate> date) const;

    UIDatePickerMode mode_ = UIDatePickerModeDateAndTime;
    std::shared_ptr<NSDate> date_;
    std::shared_ptr<NSDate> minimumDate_;
    std::shared_ptr<NSDate> maximumDate_;
    std::shared_ptr<NSLocale> locale_;
};
