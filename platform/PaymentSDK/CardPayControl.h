#pragma once
// A stand-in for the card network's closed payment control. It runs one payment at a time on
// its own screen, presented modally over the view controller it is given.
#include <functional>
#include <memory>
#include <optional>

#include "CardPayDelegate.h"
#include "Foundation/NSString.h"
#include "UIKit/UIViewController.h"

class CardPayControl {
public:
    // Presents the control's screen over the view controller and answers yes. Answers no,
    // shows nothing and never calls back when the transaction number is null or empty, the
    // view controller or the delegate is null, or the screen cannot be presented (the control
    // shows one already, or the controller's view is in no window). The delegate is not owned.
    static bool startPay_mode_viewController_delegate(const std::optional<NSString>& tn, const std::optional<NSString>& mode,
                                                      const std::shared_ptr<UIViewController>& viewController,
                                                      const std::shared_ptr<CardPayDelegate>& delegate);

    // The user ends the payment on the control's screen: the screen is dismissed, then the
    // delegate hears the word. False when the control shows no screen (or it is still coming).
    static bool finishWithResult(const NSString& result);

    // Forgets the payment under way and its screen, without dismissing it.
    static void reset();

    // Hears every start, with the control's answer. Not part of the control's state: reset()
    // leaves it in place.
    struct Start {
        std::optional<NSString> tn;
        std::optional<NSString> mode;
        std::shared_ptr<UIViewController> viewController;
        bool answer;
    };
    using StartObserver = std::function<void(const Start&)>;
    // Gives back the observer it replaces.
    static StartObserver setStartObserver(StartObserver observer);
};
