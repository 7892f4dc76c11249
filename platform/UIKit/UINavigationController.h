/*
 * Declares a container whose last controller is the one on show. Its stack also serves as its list
 * of child controllers, and popping is virtual so that subclasses can step in.
 */
#pragma once
#include <vector>

#include "UINavigationBar.h"
#include "UIViewController.h"

class UINavigationController : public UIViewController {
public:
    std::shared_ptr<UINavigationController> initWithRootViewController(const std::shared_ptr<UIViewController>& root);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    std::shared_ptr<UIViewController> topViewController() const;
    std::shared_ptr<UINavigationBar> navigationBar() const { return navigationBar_; }
    // Null, and no change, when only the root is left.
    virtual std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);

    void loadView() override;
    void viewWillAppear(bool animated) override;
    std::vector<std::shared_ptr<UIViewController>> childViewControllers() const override;

private:
    void showTopView();

    // The root is first and the top is last.
    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    // Made by initWithRootViewController, which must therefore run before loadView adds the bar to
    // the view.
    std::shared_ptr<UINavigationBar> navigationBar_;
};
