#include "UIColor.h"

#include "Foundation/NSString.h"

std::shared_ptr<UIColor> UIColor::colorWithRed_green_blue_alpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    auto color = alloc<UIColor>();
    color->color_ = std::make_shared<const ::CGColor>(::CGColor{red, green, blue, alpha});
    return color;
}

std::shared_ptr<UIColor> UIColor::blackColor() { return colorWithRed_green_blue_alpha(0, 0, 0, 1); }
std::shared_ptr<UIColor> UIColor::whiteColor() { return colorWithRed_green_blue_alpha(1, 1, 1, 1); }
std::shared_ptr<UIColor> UIColor::clearColor() { return colorWithRed_green_blue_alpha(0, 0, 0, 0); }

std::string UIColor::description() const {
    return "UIDeviceRGBColorSpace " + std::to_string(color_->red) + " " + std::to_string(color_->green) + " " +
           std::to_string(color_->blue) + " " + std::to_string(color_->alpha);
}
