/*
 * Sets a label up so that touches pass it by, and writes its text settings for the inspector.
 */
#include "UILabel.h"

#include <nlohmann/json.hpp>

#include "UIInspection.h"

std::shared_ptr<UILabel> UILabel::initWithFrame(const CGRect& frame) {
    UIView::initWithFrame(frame);
    setUserInteractionEnabled(false);
    return self<UILabel>();
}

void UILabel::inspectDetails(nlohmann::json& node) const {
    node["text"] = text_;
    node["textAlignment"] = textAlignment_;
    // font_ is never null: it starts with a default and setFont replaces null.
    node["fontSize"] = font_->pointSize();
    node["textColor"] = inspectColor(textColor_);
    node["numberOfLines"] = numberOfLines_;
}
