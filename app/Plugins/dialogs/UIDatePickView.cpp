#include "UIDatePickView.h"

#include "Foundation/NSLocale.h"
#include "MaskView.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIGestureRecognizer.h"

std::shared_ptr<UIDatePickView> UIDatePickView::initWithFrame(const CGRect& frame) {
    if (!UIView::initWithFrame(frame)) return nullptr;
    auto mask = alloc<MaskView>()->initWithFrame(bounds());
    _textFiled = alloc<UITextField>()->initWithFrame(CGRectZero);
    _textFiled->setBackgroundColor(UIColor::whiteColor());
    _textFiled->becomeFirstResponder();
    mask->addSubview(_textFiled);
    _textFiled->setInputAccessoryView(generateToolbar());
    addSubview(mask);
    auto tap = alloc<UITapGestureRecognizer>()->initWithTarget_action(shared_from_this(),
                                                                      SELECTOR(UIDatePickView, hiddenView));
    tap->setNumberOfTapsRequired(1);
    addGestureRecognizer(tap);
    return self<UIDatePickView>();
}

void UIDatePickView::setDate(const NSString& date) {
    setDateValue(date);
    _textFiled->setInputView(generageDataPick());
}

std::shared_ptr<NSDateFormatter> UIDatePickView::formatter() {
    auto formatter = alloc<NSDateFormatter>()->init();
    formatter->setDateFormat("yyyy-MM-dd");
    return formatter;
}

std::shared_ptr<UIDatePicker> UIDatePickView::generageDataPick() {
    auto startDate = formatter()->dateFromString(dateValue());
    if (!startDate) startDate = NSDate::date();
    auto locale = alloc<NSLocale>()->initWithLocaleIdentifier("zh_Hans");
    const CGRect area = bounds();
    auto datePicker = alloc<UIDatePicker>()->initWithFrame(
        CGRectMake(0, area.size.height - 216, area.size.width, 216));
    datePicker->setDatePickerMode(UIDatePickerModeDate);
    datePicker->setDate(startDate);
    datePicker->setBackgroundColor(UIColor::whiteColor());
    datePicker->setLocale(locale);
    datePicker->setMaximumDate(NSDate::date());
    setPicker(datePicker);
    return datePicker;
}

std::shared_ptr<UIToolbar> UIDatePickView::generateToolbar() {
    auto toolbar = alloc<UIToolbar>()->init();
    toolbar->setFrame(CGRectMake(0, 0, bounds().size.width, 44));
    auto cancel = alloc<UIBarButtonItem>()->initWithTitle_style_target_action(
        "取消", UIBarButtonItemStyleBordered, shared_from_this(), SELECTOR(UIDatePickView, cancelSelect));
    auto space = alloc<UIBarButtonItem>()->initWithBarButtonSystemItem_target_action(UIBarButtonSystemItemFlexibleSpace,
                                                                                     nullptr, SEL{});
    auto confirm = alloc<UIBarButtonItem>()->initWithTitle_style_target_action(
        "确定", UIBarButtonItemStyleBordered, shared_from_this(), SELECTOR(UIDatePickView, selectTime));
    toolbar->setItems({cancel, space, confirm});
    if (floatValue(UIDevice::currentDevice()->systemVersion()) >= 7.0f)
        toolbar->setBackgroundColor(UIColor::whiteColor());
    return toolbar;
}

void UIDatePickView::selectTime() {
    auto wheel = picker();
    const NSString day = formatter()->stringFromDate(wheel ? wheel->date() : nullptr);
    if (block()) block()({{"code", 0}, {"value", day}});
    hiddenView();
}

void UIDatePickView::cancelSelect() {
    if (block()) block()({{"code", 1}});
    hiddenView();
}

void UIDatePickView::hiddenView() {
    setHidden(true);
    _textFiled->resignFirstResponder();
}
