/*
 * Describes one toolbar item: what it shows, and the action a tap on it sends. One of the two
 * initialisers fills it, and each sets the flag for its own kind, so the title and system item
 * getters can answer with nothing for the other kind.
 */
#pragma once
#include <cstdint>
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

    std::optional<NSString> title() const { return hasTitle_ ? std::optional<NSString>(title_) : std::nullopt; }
    // An item made from a system item keeps the plain style, since that initialiser leaves the
    // style alone.
    UIBarButtonItemStyle style() const { return static_cast<UIBarButtonItemStyle>(style_); }
    std::optional<UIBarButtonSystemItem> systemItem() const {
        return hasSystemItem_ ? std::optional(static_cast<UIBarButtonSystemItem>(systemItem_)) : std::nullopt;
    }
    std::shared_ptr<NSObject> target() const { return target_.lock(); }
    const SEL& action() const { return action_; }

    // The item was tapped: its action goes to its target.
    void sendAction();

private:
    // Packed, since every hidden toolbar keeps its items: the enums' values are small.
    NSString title_;
    // Weak, so an item does not keep its target alive, and a target that owns the item forms no
    // cycle with it.
    std::weak_ptr<NSObject> target_;
    SEL action_;
    std::int32_t style_ = UIBarButtonItemStylePlain;
    // Means nothing until hasSystemItem_ is set; the 0 here is only a filler.
    std::int32_t systemItem_ = 0;
    bool hasTitle_ = false;
    bool hasSystemItem_ = false;
};
