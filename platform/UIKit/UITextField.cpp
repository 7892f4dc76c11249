#include "UITextField.h"

#include <nlohmann/json.hpp>

namespace {
nlohmann::json nameOf(const std::shared_ptr<UIView>& view) {
    return view ? nlohmann::json(view->className()) : nlohmann::json();
}
}  // namespace

void UITextField::inspectDetails(nlohmann::json& node) const {
    node["text"] = text_;
    node["firstResponder"] = isFirstResponder();
    node["inputView"] = nameOf(inputView_);
    node["inputAccessoryView"] = nameOf(inputAccessoryView_);
}
