#pragma once
#include "UIKit/UIToolbar.h"

// The toolbar of both pickers, 44 points high across the given width: "取消" at the left end,
// "确定" at the right end, each sending its action to the target; white from iOS 7 on.
std::shared_ptr<UIToolbar> pickerToolbar(CGFloat width, const std::shared_ptr<NSObject>& target, SEL cancelAction,
                                         SEL confirmAction);
