#pragma once
#include "UIKit/UIView.h"

// The dim layer that every dialog lays over the page.
class MaskView : public UIView {
public:
    std::shared_ptr<MaskView> initWithFrame(const CGRect& frame);
};
