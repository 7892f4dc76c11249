/*
 * A colour object around a shared constant CGColor; it has no public setter, so one object can
 * serve many views.
 */
#pragma once
#include <memory>

#include "CoreGraphics/CGColor.h"
#include "objc/NSObject.h"

class UIColor : public NSObject {
public:
    static std::shared_ptr<UIColor> colorWithRed_green_blue_alpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    static std::shared_ptr<UIColor> blackColor();
    static std::shared_ptr<UIColor> whiteColor();
    static std::shared_ptr<UIColor> clearColor();

    CGColorRef CGColor() const { return color_; }
    std::string description() const override;

private:
    /* Starts as a real object rather than null, because description() dereferences it unchecked. */
    CGColorRef color_ = std::make_shared<const ::CGColor>();
};
