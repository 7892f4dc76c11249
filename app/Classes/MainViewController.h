/*
 * Declares the app's own web-view controller. AppDelegate creates it at launch but keeps it as the
 * shell's type, so its behaviour is reached through the overrides below.
 */
#pragma once
#include "shell/WebShellViewController.h"

class MainViewController : public WebShellViewController {
public:
    std::shared_ptr<UIViewController> initWithNibName_bundle(const std::optional<NSString>& nibName,
                                                             const std::shared_ptr<NSBundle>& bundle) override;
    std::shared_ptr<UIViewController> init() override;
    void didReceiveMemoryWarning() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void webViewDidFinishLoad(const std::shared_ptr<UIWebView>& webView) override;
};
