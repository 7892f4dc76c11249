/*
 * Lets the user pick a day on a system date wheel and reports it as text. The initializer creates
 * the hidden text field with the toolbar as its accessory; setDate must follow, as it supplies the
 * wheel. Confirm and cancel call the block if there is one, then close.
 */
#include "UIDatePickView.h"

#include "Foundation/NSLocale.h"
#include "MaskView.h"
#include "PickerToolbar.h"
#include "UIKit/UIGestureRecognizer.h"

std::shared_ptr<UIDatePickView> UIDatePickView::initWithFrame(const CGRect& frame) {
    if (!UIView::initWithFrame(frame)) return nullptr;
    auto mask = alloc<MaskView>()->initWithFrame(bounds());
    _textFiled = alloc<UITextField>()->initWithFrame(CGRectZero);
    _textFiled->setBackgroundColor(UIColor::whiteColor());
    _textFiled->becomeFirstResponder();
    mask->addSubview(_textFiled);
    // The toolbar takes its width from the bounds, which the base initializer has already set.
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

// Used both to read the page's date and to write the answer, so the two share one format:
// four-digit year, then month and day with two digits each.
std::shared_ptr<NSDateFormatter> UIDatePickView::formatter() {
    auto formatter = alloc<NSDateFormatter>()->init();
    formatter->setDateFormat("yyyy-MM-dd");
    return formatter;
}

std::shared_ptr<UIDatePicker> UIDatePickView::generageDataPick() {
    auto startDate = formatter()->dateFromString(dateValue());
    // Parsing gives null for a text in another format, the empty text included.
    if (!startDate) startDate = NSDate::date();
    auto locale = alloc<NSLocale>()->initWithLocaleIdentifier("zh_Hans");
    const CGRect area = bounds();
    auto datePicker = alloc<UIDatePicker>()->initWithFrame(
        CGRectMake(0, area.size.height - 216, area.size.width, 216));
    datePicker->setDatePickerMode(UIDatePickerModeDate);
    datePicker->setDate(startDate);
    datePicker->setBackgroundColor(UIColor::whiteColor());
    datePicker->setLocale(locale);
    // Today is the latest day that can be chosen.
    datePicker->setMaximumDate(NSDate::date());
    // Kept as a weak pointer only; the text field owns the wheel as its input view.
    setPicker(datePicker);
    return datePicker;
}

std::shared_ptr<UIToolbar> UIDatePickView::generateToolbar() {
    return pickerToolbar(bounds().size.width, shared_from_this(), SELECTOR(UIDatePickView, cancelSelect),
                         SELECTOR(UIDatePickView, selectTime));
}

void UIDatePickView::selectTime() {
    auto wheel = picker();
    const NSString day = formatter()->stringFromDate(wheel ? wheel->date() : nullptr);
    if (block()) block()(confirmedAnswer(day));
    hiddenView();
}

void UIDatePickView::cancelSelect() {
    if (block()) block()(cancelledAnswer());
    hiddenView();
}

void UIDatePickView::hiddenView() {
    setHidden(true);
    // Giving up first responder is what takes the wheel and toolbar off the screen, as they are
    // not subviews of this overlay.
    _textFiled->resignFirstResponder();
}
