#pragma once
#include "Foundation/NSString.h"
#include "UIControl.h"

class UITextField : public UIControl {
public:
    std::shared_ptr<UITextField> initWithFrame(const CGRect& frame) {
        UIControl::initWithFrame(frame);
        return self<UITextField>();
    }

    NSString text() const { return text_; }
    void setText(const NSString& text) { text_ = text; }

    bool canBecomeFirstResponder() const override { return true; }
    std::shared_ptr<UIView> inputView() const override { return inputView_; }
    void setInputView(const std::shared_ptr<UIView>& view) { inputView_ = view; }
    std::shared_ptr<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(const std::shared_ptr<UIView>& view) { inputAccessoryView_ = view; }

    void inspectDetails(nlohmann::json& node) const override;

private:
    NSString text_;
    std::shared_ptr<UIView> inputView_;
    std::shared_ptr<UIView> inputAccessoryView_;
};
