/*
 * Sets up the app and connects its parts: init installs the cookie policy and shared URL cache,
 * then the launch callback builds a window around a navigation controller whose root is the web
 * page's controller. URLs that open the app are sorted by host and handed to the payment service,
 * and both routes end in reportWalletResult. That report finds the page through this delegate's
 * viewController, so it reaches no page until launch has set it.
 */
#include "AppDelegate.h"

#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSURLCache.h"
#include "MainViewController.h"
#include "SystemVersion.h"
#include "paymentplatform/PayResultDialog.h"
#include "paymentplatform/WalletPayService.h"
#include "UIKit/UIScreen.h"
#include "objc/runtime.h"

// Registers the class under the text that main hands to UIApplicationMain, so the two names must
// change together.
static const ObjCClassRegistration<AppDelegate> registration("AppDelegate", [] { return alloc<AppDelegate>()->init(); });

std::shared_ptr<AppDelegate> AppDelegate::init() {
    NSHTTPCookieStorage::sharedHTTPCookieStorage()->setCookieAcceptPolicy(NSHTTPCookieAcceptPolicyAlways);
    // Capacities are in bytes: 8 * 1024 * 1024 is 8,388,608 (8 MiB) in memory, and the disk part
    // is 33,554,432 (32 MiB).
    auto cache = alloc<NSURLCache>()->initWithMemoryCapacity_diskCapacity_diskPath(8 * 1024 * 1024, 32 * 1024 * 1024,
                                                                                   "nsurlcache");
    NSURLCache::setSharedURLCache(cache);
    return self<AppDelegate>();
}

bool AppDelegate::application_didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& application,
                                                            const nlohmann::json&) {
    const CGRect screenBounds = UIScreen::mainScreen()->bounds();
    setWindow(alloc<UIWindow>()->initWithFrame(screenBounds));
    window()->setAutoresizesSubviews(true);
    setViewController(objc_cast<WebShellViewController>(alloc<MainViewController>()->init()));
    // The order matters: this reads back the controller set just above as its root, and the window
    // in turn takes the navigation controller as its own root.
    setNavigationController(alloc<UINavigationController>()->initWithRootViewController(viewController()));
    window()->setRootViewController(navigationController());
    window()->makeKeyAndVisible();
    if (isIOS7OrLater()) application->setStatusBarStyle_animated(UIStatusBarStyleLightContent, false);
    return true;
}

// The wallet app's way back: only the host tells a payment return from an authorisation return.
bool AppDelegate::application_openURL_sourceApplication_annotation(const std::shared_ptr<UIApplication>&,
                                                                   const std::shared_ptr<NSURL>& url,
                                                                   const std::optional<NSString>&, const nlohmann::json&) {
    if (url && url->host() == "safepay")
        WalletPayService::sharedService()->processPaymentResultURL_callback(
            url, [](const nlohmann::json& resultDic) { reportWalletResult(resultDic); });
    if (url && url->host() == "platformapi")
        WalletPayService::sharedService()->processAuthResultURL_callback(
            url, [](const nlohmann::json& resultDic) { reportWalletResult(resultDic); });
    return true;
}

unsigned long AppDelegate::application_supportedInterfaceOrientationsForWindow(const std::shared_ptr<UIApplication>&,
                                                                               const std::shared_ptr<UIWindow>&) {
    return UIInterfaceOrientationMaskPortrait;
}

void AppDelegate::applicationDidReceiveMemoryWarning(const std::shared_ptr<UIApplication>&) {
    // Drops the stored responses but leaves the cache installed by init in place, so later loads
    // fill it again.
    NSURLCache::sharedURLCache()->removeAllCachedResponses();
}
