/*
 * A font that knows only its point size, which has no public setter.
 */
#pragma once
#include <memory>

#include "CoreGraphics/CGGeometry.h"
#include "objc/NSObject.h"

class UIFont : public NSObject {
public:
    static std::shared_ptr<UIFont> systemFontOfSize(CGFloat fontSize);

    CGFloat pointSize() const { return pointSize_; }

private:
    CGFloat pointSize_ = 0;
};
