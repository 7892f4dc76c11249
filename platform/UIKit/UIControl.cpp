/*
 * Records target and action pairs and performs those whose event mask matches.
 */
#include "UIControl.h"

void UIControl::addTarget_action_forControlEvents(const std::shared_ptr<NSObject>& target, SEL action,
                                                  std::uint32_t events) {
    actions_.push_back({target, std::move(action), events});
}

void UIControl::sendActionsForControlEvents(std::uint32_t events) {
    const auto sender = shared_from_this();
    // Runs over a copy, since an action may add targets to this control and so reallocate actions_
    // during the loop.
    for (const auto& entry : std::vector(actions_)) {
        if (!(entry.events & events)) continue;
        if (auto target = entry.target.lock()) entry.action.perform(*target, sender);
    }
}
