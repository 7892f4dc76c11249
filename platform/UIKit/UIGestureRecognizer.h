/*
 * Gesture recognizers tie a view to an action on some target. They detect nothing themselves: the
 * code that delivers touches reads the enabled flag and the tap count, then calls sendAction(),
 * which checks neither.
 */
#pragma once
#include <memory>

#include "objc/NSObject.h"
#include "objc/SEL.h"

class UIView;

class UIGestureRecognizer : public NSObject {
public:
    // The target is not owned.
    std::shared_ptr<UIGestureRecognizer> initWithTarget_action(const std::shared_ptr<NSObject>& target, SEL action);

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Recognised: the action goes to the target.
    void sendAction();

private:
    // Lets UIView alone set the back link, which is private to everyone else.
    friend class UIView;
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }

    std::weak_ptr<NSObject> target_;
    SEL action_;
    // Weak, so a view that holds its recognizers forms no cycle with them.
    std::weak_ptr<UIView> view_;
    bool enabled_ = true;
};

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    // Hides the base initialiser to return the derived type, so calls can be chained without a
    // cast.
    std::shared_ptr<UITapGestureRecognizer> initWithTarget_action(const std::shared_ptr<NSObject>& target, SEL action) {
        UIGestureRecognizer::initWithTarget_action(target, std::move(action));
        return self<UITapGestureRecognizer>();
    }
    unsigned long numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(unsigned long taps) { numberOfTapsRequired_ = taps; }

private:
    unsigned long numberOfTapsRequired_ = 1;
};
