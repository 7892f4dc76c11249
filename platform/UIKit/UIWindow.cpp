/*
 * Puts the root controller's view into the window once the window is visible. Setting a root on a
 * hidden window only stores it, and makeKeyAndVisible shows it later.
 */
#include "UIWindow.h"

#include "UIApplication.h"
#include "UIViewController.h"

std::shared_ptr<UIWindow> UIWindow::window() const { return std::const_pointer_cast<UIWindow>(self<UIWindow>()); }

void UIWindow::setRootViewController(const std::shared_ptr<UIViewController>& controller) {
    // The loaded check keeps view() from loading a view just to remove it.
    if (rootViewController_ && rootViewController_->isViewLoaded()) rootViewController_->view()->removeFromSuperview();
    rootViewController_ = controller;
    if (!isHidden()) showRootView();
}

void UIWindow::makeKeyAndVisible() {
    UIApplication::sharedApplication()->setKeyWindow(self<UIWindow>());
    setHidden(false);
    showRootView();
}

bool UIWindow::isKeyWindow() const { return UIApplication::sharedApplication()->keyWindow().get() == this; }

// The root controller's view fills the window and is told that it appears.
void UIWindow::showRootView() {
    if (!rootViewController_) return;
    auto root = rootViewController_->view();
    // Already on show, so a repeated makeKeyAndVisible sends no second round of appearance calls.
    if (root->superview().get() == this) return;
    root->setFrame(bounds());
    rootViewController_->viewWillAppear(false);
    addSubview(root);
    rootViewController_->viewDidAppear(false);
}
