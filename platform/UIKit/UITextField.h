#pragma once
#include <cstdint>

#include "Foundation/NSString.h"
#include "UIControl.h"

enum UIKeyboardType : std::int32_t {
    UIKeyboardTypeDefault = 0,
    UIKeyboardTypeASCIICapable = 1,
    UIKeyboardTypeNumbersAndPunctuation = 2,
    UIKeyboardTypeURL = 3,
    UIKeyboardTypeNumberPad = 4,
    UIKeyboardTypePhonePad = 5,
    UIKeyboardTypeNamePhonePad = 6,
};

enum UITextFieldViewMode : std::int32_t {
    UITextFieldViewModeNever = 0,
    UITextFieldViewModeWhileEditing = 1,
    UITextFieldViewModeUnlessEditing = 2,
    UITextFieldViewModeAlways = 3,
};

class UITextField : public UIControl {
public:
    std::shared_ptr<UITextField> initWithFrame(const CGRect& frame) {
        UIControl::initWithFrame(frame);
        return self<UITextField>();
    }

    NSString text() const { return text_; }
    void setText(const NSString& text) { text_ = text; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode) { clearButtonMode_ = mode; }
    // Where the text starts, in points from the left edge.
    CGFloat paddingLeft() const { return paddingLeft_; }
    // Setting by key knows "paddingLeft" (a number); other keys are ignored.
    void setValue_forKey(const nlohmann::json& value, const NSString& key);

    // The user types on the keyboard: the text goes at the end.
    void insertText(const NSString& text) { text_ += text; }
    bool isShowingClearButton() const;
    // The user taps the clear button; false when none is shown.
    bool tapClearButton();

    bool canBecomeFirstResponder() const override { return true; }
    std::shared_ptr<UIView> inputView() const override { return inputView_; }
    void setInputView(const std::shared_ptr<UIView>& view) { inputView_ = view; }
    std::shared_ptr<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(const std::shared_ptr<UIView>& view) { inputAccessoryView_ = view; }

    void inspectDetails(nlohmann::json& node) const override;

private:
    NSString text_;
    UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewModeNever;
    CGFloat paddingLeft_ = 0;
    std::shared_ptr<UIView> inputView_;
    std::shared_ptr<UIView> inputAccessoryView_;
};
