#include "UIApplication.h"

#include "Foundation/NSBundle.h"
#include "UIControl.h"
#include "UIDevice.h"
#include "UIGestureRecognizer.h"
#include "UIKeyboardArea.h"
#include "UIViewController.h"
#include "UIWindow.h"

namespace {
std::shared_ptr<UIApplication>& theApplication() {
    static std::shared_ptr<UIApplication> application;
    return application;
}
}  // namespace

std::shared_ptr<UIApplication> UIApplication::sharedApplication() {
    auto& application = theApplication();
    if (!application) application = alloc<UIApplication>();
    return application;
}

void UIApplication::resetSharedApplication() { theApplication().reset(); }

namespace {
// From iOS 7 on the status bar follows each view controller unless the information property list
// gives it to the application.
bool applicationControlsStatusBar() {
    if (floatValue(UIDevice::currentDevice()->systemVersion()) < 7.0f) return true;
    const auto setting = NSBundle::mainBundle()->objectForInfoDictionaryKey("UIViewControllerBasedStatusBarAppearance");
    return setting.is_boolean() && !setting.get<bool>();
}

bool sendToTapRecognizer(const std::shared_ptr<UIView>& hit) {
    for (auto view = hit; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            auto tap = objc_cast<UITapGestureRecognizer>(recognizer);
            if (tap && tap->isEnabled() && tap->numberOfTapsRequired() == 1) {
                tap->sendAction();
                return true;
            }
        }
    }
    return false;
}

void warnControllers(const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return;
    controller->didReceiveMemoryWarning();
    for (const auto& child : controller->childViewControllers()) warnControllers(child);
}
}  // namespace

void UIApplication::setStatusBarStyle_animated(UIStatusBarStyle style, bool) {
    if (applicationControlsStatusBar()) statusBarStyle_ = style;
}

void UIApplication::sendTapAtPoint(const CGPoint& point) {
    if (isIgnoringInteractionEvents()) return;
    auto hit = UIKeyboardArea::shared().hitTest(point);
    if (!hit) {
        auto window = keyWindow();
        if (!window || !window->takesTouches()) return;
        hit = window->hitTest(CGPointMake(point.x - window->frame().origin.x, point.y - window->frame().origin.y));
    }
    if (!hit) return;
    if (auto control = objc_cast<UIControl>(hit); control && control->isEnabled()) {
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        return;
    }
    sendToTapRecognizer(hit);
}

void UIApplication::sendMemoryWarning() {
    auto self = sharedApplication();
    if (auto listener = delegate()) listener->applicationDidReceiveMemoryWarning(self);
    if (auto window = keyWindow()) warnControllers(window->rootViewController());
}
