#pragma once
#include <memory>

#include "ShellCommandDelegate.h"
#include "UIKit/UIViewController.h"
#include "UIKit/UIWebView.h"
#include "objc/NSObject.h"

class WebShellViewController;

// The base of every plugin. The shell creates it and keeps it; it refers back to the shell
// without owning it.
class ShellPlugin : public NSObject {
public:
    std::shared_ptr<UIWebView> webView() const { return webView_.lock(); }
    std::shared_ptr<UIViewController> viewController() const { return viewController_.lock(); }
    std::shared_ptr<ShellCommandDelegate> commandDelegate() const { return commandDelegate_.lock(); }

private:
    friend class WebShellViewController;
    void setUp(const std::shared_ptr<UIWebView>& webView, const std::shared_ptr<UIViewController>& viewController,
               const std::shared_ptr<ShellCommandDelegate>& commandDelegate) {
        webView_ = webView;
        viewController_ = viewController;
        commandDelegate_ = commandDelegate;
    }

    std::weak_ptr<UIWebView> webView_;
    std::weak_ptr<UIViewController> viewController_;
    std::weak_ptr<ShellCommandDelegate> commandDelegate_;
};
