/*
 * Works out when a text field's clear button shows, and lets a tap on it empty the text. Editing
 * here means being first responder, which is asked for each time and not stored.
 */
#include "UITextField.h"

#include <nlohmann/json.hpp>

#include "UIInspection.h"

void UITextField::setValue_forKey(const nlohmann::json& value, const NSString& key) {
    // The type is checked first because the JSON library throws when a value that isn't a number
    // is read as one.
    if (key == "paddingLeft" && value.is_number()) paddingLeft_ = value.get<CGFloat>();
}

// The clear button shows only over some text.
bool UITextField::isShowingClearButton() const {
    if (text_.empty()) return false;
    switch (clearButtonMode_) {
        case UITextFieldViewModeWhileEditing:
            return isFirstResponder();
        case UITextFieldViewModeUnlessEditing:
            return !isFirstResponder();
        case UITextFieldViewModeAlways:
            return true;
        default:
            return false;
    }
}

bool UITextField::tapClearButton() {
    // Uses the same test as the display, so a hidden button can't be tapped. First responder stays
    // as it was.
    if (!isShowingClearButton()) return false;
    text_.clear();
    return true;
}

void UITextField::inspectDetails(nlohmann::json& node) const {
    node["text"] = text_;
    node["firstResponder"] = isFirstResponder();
    node["keyboardType"] = keyboardType_;
    node["clearButtonMode"] = clearButtonMode_;
    node["paddingLeft"] = paddingLeft_;
    node["inputView"] = inspectClassName(inputView_);
    node["inputAccessoryView"] = inspectClassName(inputAccessoryView_);
}
