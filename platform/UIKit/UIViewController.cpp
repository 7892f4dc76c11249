#include "UIViewController.h"

#include "UINavigationController.h"
#include "UIScreen.h"

std::shared_ptr<UIViewController> UIViewController::initWithNibName_bundle(const std::optional<NSString>&,
                                                                           const std::shared_ptr<NSBundle>&) {
    return self<UIViewController>();
}

std::shared_ptr<UIViewController> UIViewController::init() { return initWithNibName_bundle(std::nullopt, nullptr); }

std::shared_ptr<UIView> UIViewController::view() {
    if (!view_) {
        loadView();
        viewDidLoad();
    }
    return view_;
}

// A plain view filling the screen below the status bar.
void UIViewController::loadView() { view_ = alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->applicationFrame()); }

bool UIViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationPortrait;
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController())
        if (auto navigation = objc_cast<UINavigationController>(parent)) return navigation;
    return nullptr;
}
