/*
 * Declares the application delegate, which holds the window, the web page's controller and the
 * navigation controller around it through shared pointers. Launch fills all three; before that the
 * getters return null. The payment code reaches the page by casting the application's delegate to
 * this type and asking for viewController, testing each step for null on the way.
 */
#pragma once
#include <memory>

#include "UIKit/UIApplication.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWindow.h"
#include "objc/NSObject.h"
#include "shell/WebShellViewController.h"

class AppDelegate : public NSObject, public UIApplicationDelegate {
public:
    std::shared_ptr<AppDelegate> init();

    bool application_didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& application,
                                                   const nlohmann::json& launchOptions) override;
    bool application_openURL_sourceApplication_annotation(const std::shared_ptr<UIApplication>& application,
                                                          const std::shared_ptr<NSURL>& url,
                                                          const std::optional<NSString>& sourceApplication,
                                                          const nlohmann::json& annotation) override;
    unsigned long application_supportedInterfaceOrientationsForWindow(const std::shared_ptr<UIApplication>& application,
                                                                      const std::shared_ptr<UIWindow>& window) override;
    void applicationDidReceiveMemoryWarning(const std::shared_ptr<UIApplication>& application) override;

    std::shared_ptr<UIWindow> window() const { return window_; }
    void setWindow(const std::shared_ptr<UIWindow>& window) { window_ = window; }
    /* Typed as the shell's controller, so callers can reach webView() without knowing which
       subclass launch created. */
    std::shared_ptr<WebShellViewController> viewController() const { return viewController_; }
    void setViewController(const std::shared_ptr<WebShellViewController>& controller) { viewController_ = controller; }
    std::shared_ptr<UINavigationController> navigationController() const { return navigationController_; }
    void setNavigationController(const std::shared_ptr<UINavigationController>& controller) {
        navigationController_ = controller;
    }

private:
    std::shared_ptr<UIWindow> window_;
    /* The navigation controller gets this same object as its root. Replacing only this field would
       leave the old page on screen while payment scripts went to the new one. */
    std::shared_ptr<WebShellViewController> viewController_;
    std::shared_ptr<UINavigationController> navigationController_;
};
