/*
 * Adapts the shell's web-view controller to this app. On iOS 7 and later it stretches the web view
 * up under the status bar; on each appearance it hides the navigation bar and registers an
 * extended user agent, and after a page load it turns the web view's background black. The other
 * overrides just forward to the base class.
 */
#include "MainViewController.h"

#include "Foundation/NSUserDefaults.h"
#include "SystemVersion.h"
#include "UIKit/UINavigationController.h"

std::shared_ptr<UIViewController> MainViewController::initWithNibName_bundle(const std::optional<NSString>& nibName,
                                                                             const std::shared_ptr<NSBundle>& bundle) {
    return WebShellViewController::initWithNibName_bundle(nibName, bundle);
}

std::shared_ptr<UIViewController> MainViewController::init() { return WebShellViewController::init(); }

void MainViewController::didReceiveMemoryWarning() { WebShellViewController::didReceiveMemoryWarning(); }

void MainViewController::viewDidLoad() {
    WebShellViewController::viewDidLoad();
    if (!isIOS7OrLater()) return;
    auto web = webView();
    if (!web) return;
    const CGRect frame = web->frame();
    // The height grows by the same 20 points the top moves up, so a view at y 0 with height 460
    // becomes y -20 with height 480 and its bottom edge stays at 460.
    web->setFrame(CGRectMake(frame.origin.x, -20.0, frame.size.width, frame.size.height + 20.0));
}

void MainViewController::viewWillAppear(bool) {
    if (auto navigation = navigationController()) navigation->navigationBar()->setHidden(true);
    const auto shellAgent = userAgent();
    if (!shellAgent) return;
    const NSString agent = *shellAgent + "Tolvane/5316";
    // Registered defaults are a fallback held in memory only, so they have to be set again in
    // every run.
    NSUserDefaults::standardUserDefaults()->registerDefaults({{"UserAgent", agent}});
}

bool MainViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) {
    return WebShellViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

void MainViewController::webViewDidFinishLoad(const std::shared_ptr<UIWebView>& webView) {
    webView->setBackgroundColor(UIColor::blackColor());
    WebShellViewController::webViewDidFinishLoad(webView);
}
