#pragma once
#include <memory>
#include <optional>

#include "Foundation/NSString.h"
#include "objc/NSObject.h"
#include "objc/SEL.h"

enum UIBarButtonItemStyle : long {
    UIBarButtonItemStylePlain = 0,
    UIBarButtonItemStyleBordered = 1,
    UIBarButtonItemStyleDone = 2,
};

enum UIBarButtonSystemItem : long {
    UIBarButtonSystemItemFlexibleSpace = 5,
};

class UIBarButtonItem : public NSObject {
public:
    // The target is not owned.
    std::shared_ptr<UIBarButtonItem> initWithTitle_style_target_action(const NSString& title, UIBarButtonItemStyle style,
                                                                       const std::shared_ptr<NSObject>& target, SEL action);
    std::shared_ptr<UIBarButtonItem> initWithBarButtonSystemItem_target_action(UIBarButtonSystemItem systemItem,
                                                                               const std::shared_ptr<NSObject>& target,
                                                                               SEL action);

    std::optional<NSString> title() const { return title_; }
    UIBarButtonItemStyle style() const { return style_; }
    std::optional<UIBarButtonSystemItem> systemItem() const { return systemItem_; }
    std::shared_ptr<NSObject> target() const { return target_.lock(); }
    const SEL& action() const { return action_; }

    // The item was tapped: its action goes to its target.
    void sendAction();

private:
    std::optional<NSString> title_;
    UIBarButtonItemStyle style_ = UIBarButtonItemStylePlain;
    std::optional<UIBarButtonSystemItem> systemItem_;
    std::weak_ptr<NSObject> target_;
    SEL action_;
};
