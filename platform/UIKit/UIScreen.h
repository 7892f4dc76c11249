#pragma once
#include <memory>

#include "CoreGraphics/CGGeometry.h"
#include "objc/NSObject.h"

class UIScreen : public NSObject {
public:
    static std::shared_ptr<UIScreen> mainScreen();
    CGRect bounds() const;
    // The bounds less the status bar at the top.
    CGRect applicationFrame() const;
    static constexpr CGFloat kStatusBarHeight = 20;
};
