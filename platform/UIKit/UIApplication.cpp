/*
 * Keeps the one shared application object and routes taps, memory warnings and URLs through it. A
 * tap is resolved to a single hit view, which either acts as a control or passes the tap to the
 * nearest suitable recognizer up its superviews. URLs are matched against the installed schemes in
 * the device settings, and opening one amounts to telling the hand-off observer. The system
 * version and the information property list decide who rules the status bar and which schemes may
 * be queried.
 */
#include "UIApplication.h"

#include <algorithm>
#include <cctype>

#include "Foundation/DeviceSettings.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSURL.h"
#include "UIControl.h"
#include "UIDevice.h"
#include "UIGestureRecognizer.h"
#include "UIKeyboardArea.h"
#include "UIViewController.h"
#include "UIWindow.h"

namespace {
// Returned by reference so that sharedApplication() can fill the slot and resetSharedApplication()
// can empty it.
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
    // Only an explicit false gives the status bar to the application; a missing key or a value of
    // another type leaves it with the view controllers.
    return setting.is_boolean() && !setting.get<bool>();
}

// Climbs from the hit view to the root and stops at the first enabled recognizer that wants one
// tap, so an inner view's recognizer hides those of the views around it. Recognizers that need
// more taps are passed over. Returns whether an action was sent.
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

UIApplication::HandOffObserver& handOffObserver() {
    static UIApplication::HandOffObserver observer;
    return observer;
}

// Schemes are compared without regard to case.
bool sameScheme(const std::string& a, const std::string& b) {
    // The parameters are unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// False for a null URL and for one without a scheme, so callers may use the URL once this has
// returned true.
bool isInstalled(const std::shared_ptr<NSURL>& url) {
    if (!url || url->scheme().empty()) return false;
    return std::ranges::any_of(DeviceSettings::current().installedAppSchemes,
                               [&](const std::string& scheme) { return sameScheme(scheme, url->scheme()); });
}

bool isQueryable(const std::string& scheme) {
    if (floatValue(UIDevice::currentDevice()->systemVersion()) < 9.0f) return true;
    const auto declared = NSBundle::mainBundle()->objectForInfoDictionaryKey("LSApplicationQueriesSchemes");
    // A missing declaration is no array and permits nothing; entries that are not strings are
    // skipped.
    return declared.is_array() && std::ranges::any_of(declared, [&](const nlohmann::json& item) {
               return item.is_string() && sameScheme(item.get<std::string>(), scheme);
           });
}

// Depth first: a controller hears the warning before its children do.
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
    // The keyboard area is asked with the screen point as it stands; a hit there means the key
    // window never sees the tap.
    auto hit = UIKeyboardArea::shared().hitTest(point);
    if (!hit) {
        auto window = keyWindow();
        if (!window || !window->takesTouches()) return;
        // The window's hit test gets the point relative to the window's origin: with a window at
        // (0, 20), a tap at (10, 50) is tested as (10, 30).
        hit = window->hitTest(CGPointMake(point.x - window->frame().origin.x, point.y - window->frame().origin.y));
    }
    // What animates takes no touches, and holds the ones that land on it.
    if (!hit || hit->isAnimating()) return;
    // Only the hit view itself is tried as a control. A disabled control does not swallow the tap,
    // which goes on to the recognizers on it and its superviews.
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

bool UIApplication::canOpenURL(const std::shared_ptr<NSURL>& url) const {
    // The order matters: isInstalled() rejects a null URL before its scheme is read.
    return isInstalled(url) && isQueryable(url->scheme());
}

bool UIApplication::openURL(const std::shared_ptr<NSURL>& url) {
    if (!isInstalled(url)) return false;
    // The observer starts out empty, and calling an empty std::function throws, hence the test.
    // The result is true with or without an observer.
    if (const auto& observer = handOffObserver()) observer(url->absoluteString());
    return true;
}

void UIApplication::setHandOffObserver(HandOffObserver observer) { handOffObserver() = std::move(observer); }
