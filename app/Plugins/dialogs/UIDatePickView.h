#pragma once
#include "DialogAnswer.h"
#include "Foundation/NSDateFormatter.h"
#include "UIKit/UIDatePicker.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIToolbar.h"
#include "UIKit/UIView.h"

// The date wheel overlay. The wheel and its toolbar are the input views of a zero-size text
// field, so the system shows them in the keyboard area while the field is first responder.
class UIDatePickView : public UIView {
public:
    std::shared_ptr<UIDatePickView> initWithFrame(const CGRect& frame);

    DialogCompletionBlock block() const { return block_; }
    void setBlock(DialogCompletionBlock block) { block_ = std::move(block); }
    // Builds a new wheel starting at the date and makes it the field's input view.
    void setDate(const NSString& date);

    std::shared_ptr<NSDateFormatter> formatter();
    std::shared_ptr<UIDatePicker> generageDataPick();
    std::shared_ptr<UIToolbar> generateToolbar();
    void selectTime();
    void cancelSelect();
    void hiddenView();

    NSString dateValue() const { return dateValue_; }
    void setDateValue(const NSString& dateValue) { dateValue_ = dateValue; }
    std::shared_ptr<UIDatePicker> picker() const { return picker_.lock(); }
    void setPicker(const std::shared_ptr<UIDatePicker>& picker) { picker_ = picker; }

private:
    std::shared_ptr<UITextField> _textFiled;
    NSString dateValue_;
    DialogCompletionBlock block_;
    std::weak_ptr<UIDatePicker> picker_;
};
