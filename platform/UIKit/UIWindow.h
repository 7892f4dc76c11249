#pragma once
#include "UIView.h"

class UIViewController;

class UIWindow : public UIView {
public:
    std::shared_ptr<UIWindow> initWithFrame(const CGRect& frame) {
        UIView::initWithFrame(frame);
        setHidden(true);
        return self<UIWindow>();
    }

    std::shared_ptr<UIWindow> window() const override;

    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    // On a visible window the new root's view replaces the old one at once.
    void setRootViewController(const std::shared_ptr<UIViewController>& controller);
    void makeKeyAndVisible();
    bool isKeyWindow() const;

private:
    void showRootView();

    std::shared_ptr<UIViewController> rootViewController_;
};
