/*
 * Builds a new toolbar on each call and keeps no state. The caller passes one target and two
 * selectors, so both pickers share the look while each handles its own cancel and confirm.
 */
#include "PickerToolbar.h"

#include "Classes/SystemVersion.h"

std::shared_ptr<UIToolbar> pickerToolbar(CGFloat width, const std::shared_ptr<NSObject>& target, SEL cancelAction,
                                         SEL confirmAction) {
    auto toolbar = alloc<UIToolbar>()->init();
    toolbar->setFrame(CGRectMake(0, 0, width, 44));
    auto cancel = alloc<UIBarButtonItem>()->initWithTitle_style_target_action("取消", UIBarButtonItemStyleBordered, target,
                                                                              std::move(cancelAction));
    // The flexible space takes all the width the buttons leave and so pushes them apart; it cannot
    // be tapped, hence no target and an empty selector.
    auto space = alloc<UIBarButtonItem>()->initWithBarButtonSystemItem_target_action(UIBarButtonSystemItemFlexibleSpace,
                                                                                     nullptr, SEL{});
    auto confirm = alloc<UIBarButtonItem>()->initWithTitle_style_target_action("确定", UIBarButtonItemStyleBordered,
                                                                               target, std::move(confirmAction));
    toolbar->setItems({cancel, space, confirm});
    if (isIOS7OrLater()) toolbar->setBackgroundColor(UIColor::whiteColor());
    return toolbar;
}
