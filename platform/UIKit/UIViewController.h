#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "Foundation/NSString.h"
#include "UIResponder.h"
#include "UIView.h"

class NSBundle;
class UINavigationController;

enum UIInterfaceOrientation : long {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

enum UIInterfaceOrientationMask : unsigned long {
    UIInterfaceOrientationMaskPortrait = 1 << UIInterfaceOrientationPortrait,
};

class UIViewController : public UIResponder {
public:
    virtual std::shared_ptr<UIViewController> initWithNibName_bundle(const std::optional<NSString>& nibName,
                                                                     const std::shared_ptr<NSBundle>& bundle);
    // initWithNibName:nil bundle:nil
    virtual std::shared_ptr<UIViewController> init();

    // Loads the view on first use: loadView, then viewDidLoad.
    std::shared_ptr<UIView> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewDidDisappear(bool) {}
    virtual void didReceiveMemoryWarning() {}
    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation);

    // The navigation controller this controller is on, or null.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }
    // The controllers whose views lie inside this one's view.
    virtual std::vector<std::shared_ptr<UIViewController>> childViewControllers() const { return {}; }

    // Shows the controller's view over the whole screen, in the window of this one's view, with a
    // presenter that is the outermost container of this controller (its navigation controller, say),
    // and a cross-dissolve of kTransitionDuration on the main loop's clock (none when not animated; the
    // completion still comes on a later turn). Touches are ignored meanwhile. Refused, with a log
    // line, when this controller already presents one or its view is in no window.
    void presentViewController_animated_completion(const std::shared_ptr<UIViewController>& controller, bool animated,
                                                   std::function<void()> completion);
    // Takes away what this controller presents (with everything presented above it), or, when it
    // presents nothing, this controller from its presenter.
    void dismissViewControllerAnimated_completion(bool animated, std::function<void()> completion);
    // Owned by the presenter; the presented controller refers back without owning it.
    std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }

    static constexpr double kTransitionDuration = 0.3;

private:
    friend class UINavigationController;
    void setParentViewController(const std::shared_ptr<UIViewController>& parent) { parent_ = parent; }

    std::shared_ptr<UIView> view_;
    std::weak_ptr<UIViewController> parent_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    bool transitioning_ = false;
};
