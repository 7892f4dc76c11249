/*
 * Runs a stack of view controllers under one navigation bar. The bar and the root are set up at
 * init, loadView puts the bar into the container view, and viewWillAppear and pops bring in the
 * view of whichever controller is then on top.
 */
#include "UINavigationController.h"

#include "UIScreen.h"

namespace {
constexpr CGFloat kNavigationBarHeight = 44;
}

std::shared_ptr<UINavigationController> UINavigationController::initWithRootViewController(
    const std::shared_ptr<UIViewController>& root) {
    // The root must not be null, since it is told of its parent below.
    init();
    navigationBar_ = alloc<UINavigationBar>();
    navigationBar_->initWithFrame(
        CGRectMake(0, UIScreen::kStatusBarHeight, UIScreen::mainScreen()->bounds().size.width, kNavigationBarHeight));
    viewControllers_ = {root};
    root->setParentViewController(self<UIViewController>());
    return self<UINavigationController>();
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return viewControllers_.empty() ? nullptr : viewControllers_.back();
}

void UINavigationController::loadView() {
    setView(alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds()));
    view()->addSubview(navigationBar_);
}

// The top controller's view lies below the status bar, behind the navigation bar.
void UINavigationController::showTopView() {
    auto top = topViewController();
    if (!top) return;
    auto content = top->view();
    content->setFrame(UIScreen::mainScreen()->applicationFrame());
    // Index 0 keeps the content behind the bar. A view that is already in place is not inserted
    // again, which would send it to the back.
    if (content->superview() != view()) view()->insertSubview_atIndex(content, 0);
}

void UINavigationController::viewWillAppear(bool animated) {
    showTopView();
    if (auto top = topViewController()) top->viewWillAppear(animated);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::childViewControllers() const {
    return viewControllers_;
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    // Covers an empty stack as well as a lone root, so a top controller is left after the pop.
    if (viewControllers_.size() < 2) return nullptr;
    auto popped = viewControllers_.back();
    viewControllers_.pop_back();
    if (popped->isViewLoaded()) popped->view()->removeFromSuperview();
    // Before the container's view is loaded nothing is on show; the later viewWillAppear brings in
    // the new top.
    if (isViewLoaded()) {
        showTopView();
        topViewController()->viewWillAppear(animated);
    }
    return popped;
}
