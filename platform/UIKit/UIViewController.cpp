/*
 * Loads a controller's view on demand and runs full-screen presentations and their dismissal. Both
 * do their first half at once and leave the rest to afterTransition, which finishes on the main
 * loop while touches are ignored. The presenter holds the state of the pair: it owns the presented
 * controller, which refers back weakly, and its transitioning_ flag keeps a second transition from
 * starting before the first has finished.
 */
#include "UIViewController.h"

#include "Foundation/NSLog.h"
#include "UIApplication.h"
#include "UINavigationController.h"
#include "UIWindow.h"
#include "UIScreen.h"
#include "dispatch/MainLoop.h"

std::shared_ptr<UIViewController> UIViewController::initWithNibName_bundle(const std::optional<NSString>&,
                                                                           const std::shared_ptr<NSBundle>&) {
    return self<UIViewController>();
}

std::shared_ptr<UIViewController> UIViewController::init() { return initWithNibName_bundle(std::nullopt, nullptr); }

std::shared_ptr<UIView> UIViewController::view() {
    // viewDidLoad runs once view_ is set, so it can call view() without loading again. A loadView
    // override has to set the view, or the next call loads once more.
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
    // The search starts at the parent, so a navigation controller does not find itself, and the
    // nearest one wins.
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController())
        if (auto navigation = objc_cast<UINavigationController>(parent)) return navigation;
    return nullptr;
}

namespace {
// Runs the end of a transition once it has played, with touches ignored until then.
void afterTransition(bool animated, std::function<void()> finish) {
    auto application = UIApplication::sharedApplication();
    application->beginIgnoringInteractionEvents();
    MainLoop::main().schedule(animated ? UIViewController::kTransitionDuration : 0, [application, finish] {
        application->endIgnoringInteractionEvents();
        finish();
    });
}
}  // namespace

void UIViewController::presentViewController_animated_completion(const std::shared_ptr<UIViewController>& controller,
                                                                 bool animated, std::function<void()> completion) {
    if (!controller) return;
    // A full-screen presentation is made by the outermost container, as on the phone.
    if (auto parent = parentViewController()) return parent->presentViewController_animated_completion(controller, animated, completion);
    auto window = view()->window();
    if (presented_ || transitioning_ || controller->presentingViewController() || !window) {
        NSLog("Warning: Attempt to present %@ on %@ whose view is not in the window hierarchy or which is busy",
              controller->className(), className());
        return;
    }
    presented_ = controller;
    // The two are linked before the view is loaded, so viewDidLoad can already ask for the
    // presenting controller.
    controller->presenting_ = self<UIViewController>();
    auto shown = controller->view();
    shown->setFrame(UIScreen::mainScreen()->bounds());
    window->addSubview(shown);
    controller->viewWillAppear(animated);
    transitioning_ = true;
    auto presenter = self<UIViewController>();
    // The capture keeps both controllers alive until the transition ends. The flag is cleared
    // first, so that viewDidAppear or the completion may start another transition.
    afterTransition(animated, [presenter, controller, animated, completion] {
        presenter->transitioning_ = false;
        controller->viewDidAppear(animated);
        if (completion) completion();
    });
}

void UIViewController::dismissViewControllerAnimated_completion(bool animated, std::function<void()> completion) {
    // If A presents B and B presents C, a call on A takes away B and C, while a call on B or on C
    // takes away C alone. With no presenter, or one in mid-transition, nothing happens and the
    // completion is not run.
    auto presenter = presented_ ? self<UIViewController>() : presentingViewController();
    if (!presenter || presenter->transitioning_) return;
    presenter->transitioning_ = true;
    afterTransition(animated, [presenter, animated, completion] {
        presenter->transitioning_ = false;
        for (auto gone = presenter->presented_; gone; gone = gone->presented_) {
            if (gone->isViewLoaded()) gone->view()->removeFromSuperview();
            gone->viewDidDisappear(animated);
        }
        // The back link is cleared while presented_ still holds the controller. Both links are
        // gone before the completion runs, so it can present anew.
        presenter->presented_->presenting_.reset();
        presenter->presented_.reset();
        if (completion) completion();
    });
}
