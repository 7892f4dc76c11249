/*
 * Gives the screen's size from the current device settings, read anew on each call.
 */
#include "UIScreen.h"

#include "Foundation/DeviceSettings.h"

std::shared_ptr<UIScreen> UIScreen::mainScreen() {
    static auto screen = alloc<UIScreen>();
    return screen;
}

CGRect UIScreen::bounds() const {
    const auto& device = DeviceSettings::current();
    return CGRectMake(0, 0, device.screenWidth, device.screenHeight);
}

CGRect UIScreen::applicationFrame() const {
    const CGRect screen = bounds();
    // A 320 by 480 screen gives a frame at y 20, 460 high.
    return CGRectMake(0, kStatusBarHeight, screen.size.width, screen.size.height - kStatusBarHeight);
}
