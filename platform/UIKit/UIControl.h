/*
 * Adds targets, actions and an enabled flag to a view. The flag is only stored here: sending
 * actions does not consult it, so whoever delivers a tap must check it first.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "UIView.h"
#include "objc/SEL.h"

// Each event is one bit, so a registration can combine several: 64 | 4096 matches both.
enum UIControlEvents : std::uint32_t {
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventValueChanged = 1 << 12,
};

class UIControl : public UIView {
public:
    // The target is not owned.
    void addTarget_action_forControlEvents(const std::shared_ptr<NSObject>& target, SEL action, std::uint32_t events);
    void sendActionsForControlEvents(std::uint32_t events);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    struct Action {
        std::weak_ptr<NSObject> target;
        SEL action;
        std::uint32_t events;
    };
    std::vector<Action> actions_;
    bool enabled_ = true;
};
