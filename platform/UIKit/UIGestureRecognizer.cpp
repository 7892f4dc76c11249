/*
 * Stores a recognizer's target and action, and performs the action when a gesture is recognised.
 */
#include "UIGestureRecognizer.h"

std::shared_ptr<UIGestureRecognizer> UIGestureRecognizer::initWithTarget_action(const std::shared_ptr<NSObject>& target,
                                                                                SEL action) {
    target_ = target;
    action_ = std::move(action);
    return self<UIGestureRecognizer>();
}

void UIGestureRecognizer::sendAction() {
    // A target that no longer exists is skipped; a living one is held for the length of the call.
    if (auto target = target_.lock()) action_.perform(*target, shared_from_this());
}
