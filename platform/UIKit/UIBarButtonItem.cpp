/*
 * Sets up a bar item from either a title or a system item, and performs its action on the target
 * when told of a tap.
 */
#include "UIBarButtonItem.h"

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::initWithTitle_style_target_action(
    const NSString& title, UIBarButtonItemStyle style, const std::shared_ptr<NSObject>& target, SEL action) {
    title_ = title;
    // Kept apart from the text so that an empty title still counts as a title.
    hasTitle_ = true;
    style_ = static_cast<std::int32_t>(style);
    target_ = target;
    action_ = std::move(action);
    return self<UIBarButtonItem>();
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::initWithBarButtonSystemItem_target_action(
    UIBarButtonSystemItem systemItem, const std::shared_ptr<NSObject>& target, SEL action) {
    systemItem_ = static_cast<std::int32_t>(systemItem);
    hasSystemItem_ = true;
    target_ = target;
    action_ = std::move(action);
    return self<UIBarButtonItem>();
}

void UIBarButtonItem::sendAction() {
    // Locking keeps the target alive during the call; if it is already gone, nothing is sent.
    if (auto target = target_.lock()) action_.perform(*target, shared_from_this());
}
