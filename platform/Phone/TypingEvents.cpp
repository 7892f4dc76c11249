// What the user does on the keyboard: typing into the field that has it, tapping its clear button.
#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UITextField.h"

using nlohmann::json;

namespace {
// Only a field that shows the system keyboard can be typed into.
std::shared_ptr<UITextField> fieldWithKeyboard() {
    auto field = objc_cast<UITextField>(UIKeyboardArea::shared().firstResponder());
    if (!field || field->inputView()) fail("no text field has the keyboard");
    return field;
}

const ConsoleEvents::Event type("type", [](const json& what) {
    if (what.is_object() && what.contains("clear")) {
        if (what["clear"] != true) fail("\"clear\" is true");
        auto field = fieldWithKeyboard();
        if (!field->tapClearButton()) fail("the field shows no clear button");
        return;
    }
    const std::string typed = text(member(what, "text"), "\"text\"");
    fieldWithKeyboard()->insertText(typed);
});
}  // namespace
