#include "UIColor.h"

#include "Foundation/NSString.h"

std::shared_ptr<UIColor> UIColor::colorWithRed_green_blue_alpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    auto color = alloc<UIColor>();
    color->color_ = std::make_shared<const ::CGColor>(::CGColor{red, green, blue, alpha});
    return color;
}

// The named colours are one shared object each, as on the phone. Colours never change, so there
// is nothing to reset.
std::shared_ptr<UIColor> UIColor::blackColor() {
    static const auto color = colorWithRed_green_blue_alpha(0, 0, 0, 1);
    return color;
}
std::shared_ptr<UIColor> UIColor::whiteColor() {
    static const auto color = colorWithRed_green_blue_alpha(1, 1, 1, 1);
    return color;
}
std::shared_ptr<UIColor> UIColor::clearColor() {
    static const auto color = colorWithRed_green_blue_alpha(0, 0, 0, 0);
    return color;
}

std::string UIColor::description() const {
    return "UIDeviceRGBColorSpace " + std::to_string(color_->red) + " " + std::to_string(color_->green) + " " +
           std::to_string(color_->blue) + " " + std::to_string(color_->alpha);
}
