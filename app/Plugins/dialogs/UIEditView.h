#pragma once
#include "DialogAnswer.h"
#include "Foundation/NSString.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"

// The text entry dialog: a grey panel with a title, a field and two buttons over the dimmed
// page. It fades in, and fades out and leaves the view tree when it closes.
class UIEditView : public UIView {
public:
    std::shared_ptr<UIEditView> initWithFrame(const CGRect& frame);

    NSString title() const { return title_; }
    void setTitle(const NSString& title);
    NSString type() const { return type_; }
    // Chooses the field's keyboard.
    void setType(const NSString& type);
    NSString val() const { return val_; }
    // Fills the field and gives it the keyboard.
    void setVal(const NSString& val);
    DialogCompletionBlock block() const { return block_; }
    void setBlock(DialogCompletionBlock block) { block_ = std::move(block); }

    std::shared_ptr<UIButton> createButton_title_titleColor(const CGRect& frame, const NSString& title,
                                                            const std::shared_ptr<UIColor>& titleColor);
    void showView();
    void hiddenView();
    void validDataValue();

private:
    NSString title_;
    NSString type_;
    NSString val_;
    DialogCompletionBlock block_;
    std::shared_ptr<UITextField> _textField;
    std::shared_ptr<UILabel> _label;
};
