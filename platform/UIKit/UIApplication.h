#pragma once
#include <functional>
#include <memory>
#include <string>

#include "CoreGraphics/CGGeometry.h"
#include "UIApplicationDelegate.h"
#include "UIResponder.h"

class NSURL;
class UIView;
class UIWindow;

enum UIStatusBarStyle : long {
    UIStatusBarStyleDefault = 0,
    UIStatusBarStyleLightContent = 1,
};

class UIApplication : public UIResponder {
public:
    static std::shared_ptr<UIApplication> sharedApplication();
    // The next sharedApplication() is a new application, as on a freshly started phone.
    static void resetSharedApplication();

    // Not owned: the application main keeps the delegate alive.
    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIApplicationDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }

    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    // Takes effect only where the information property list leaves the status bar to the app.
    void setStatusBarStyle_animated(UIStatusBarStyle style, bool animated);

    // A one-finger tap at a screen point, delivered as the phone does: to the keyboard area
    // first, then the key window; a control takes it before the gesture recognizers around it.
    void sendTapAtPoint(const CGPoint& screenPoint);
    // Taps are dropped while any caller ignores them (during a transition, say).
    void beginIgnoringInteractionEvents() { ++ignoringInteraction_; }
    void endIgnoringInteractionEvents() {
        if (ignoringInteraction_ > 0) --ignoringInteraction_;
    }
    bool isIgnoringInteractionEvents() const { return ignoringInteraction_ > 0; }
    // The system is short of memory: the delegate hears of it, then every view controller.
    void sendMemoryWarning();

    // Yes when an installed app takes the URL's scheme; from system version 9.0 on, only for the
    // schemes that the information property list declares under LSApplicationQueriesSchemes.
    bool canOpenURL(const std::shared_ptr<NSURL>& url) const;
    // Hands the URL to the installed app that takes its scheme; no when none does. Asking is
    // limited on 9.0, opening is not.
    bool openURL(const std::shared_ptr<NSURL>& url);

    // Hears of every URL handed to another app. Global: a null observer, the fresh state, is the
    // reset.
    using HandOffObserver = std::function<void(const std::string& url)>;
    static void setHandOffObserver(HandOffObserver observer);

private:
    friend class UIWindow;
    void setKeyWindow(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }

    std::weak_ptr<UIApplicationDelegate> delegate_;
    std::weak_ptr<UIWindow> keyWindow_;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyleDefault;
    int ignoringInteraction_ = 0;
};

// Runs the app: creates the application and its delegate from the class name, launches it
// and runs the main run loop until the process ends.
int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);
