/*
 * Runs one card payment at a time through state shared by the whole process. A start presents the
 * screen and records it with its delegate; the presentation's completion marks it as on screen,
 * and only then can a finish clear the record, dismiss the screen and report the result.
 */
#include "CardPayControl.h"

#include "CardPayViewController.h"

namespace {
struct Payment {
    std::shared_ptr<CardPayViewController> screen;
    std::weak_ptr<CardPayDelegate> delegate;
    bool onScreen = false;
};

Payment& current() {
    static Payment payment;
    return payment;
}

CardPayControl::StartObserver& startObserver() {
    static CardPayControl::StartObserver observer;
    return observer;
}

bool present(const std::shared_ptr<UIViewController>& viewController, const std::shared_ptr<CardPayDelegate>& delegate) {
    if (current().screen) return false;
    auto screen = objc_cast<CardPayViewController>(alloc<CardPayViewController>()->init());
    viewController->presentViewController_animated_completion(screen, true, [screen] {
        // After a reset or a newer start the recorded screen differs, so a late completion changes
        // nothing.
        if (current().screen == screen) current().onScreen = true;
    });
    // Reading the presented controller back shows whether the presentation was accepted; if not,
    // no payment is recorded.
    if (viewController->presentedViewController() != screen) return false;
    current() = {screen, delegate, false};
    return true;
}
}  // namespace

bool CardPayControl::startPay_mode_viewController_delegate(const std::optional<NSString>& tn,
                                                           const std::optional<NSString>& mode,
                                                           const std::shared_ptr<UIViewController>& viewController,
                                                           const std::shared_ptr<CardPayDelegate>& delegate) {
    // The presentation comes last in the chain, so a missing argument stops the start before
    // anything is shown.
    const bool answer = tn && !tn->empty() && viewController && delegate && present(viewController, delegate);
    if (startObserver()) startObserver()({tn, mode, viewController, answer});
    return answer;
}

bool CardPayControl::finishWithResult(const NSString& result) {
    if (!current().screen || !current().onScreen) return false;
    auto screen = current().screen;
    auto delegate = current().delegate;
    // Cleared before the dismissal, with copies kept above, so the delegate can start another
    // payment from its callback.
    current() = {};
    screen->dismissViewControllerAnimated_completion(true, [delegate, result] {
        // The delegate is held weakly; if it has gone by now, the result is dropped.
        if (auto listener = delegate.lock()) listener->cardPayResult(result);
    });
    return true;
}

void CardPayControl::reset() { current() = {}; }

CardPayControl::StartObserver CardPayControl::setStartObserver(StartObserver observer) {
    auto previous = std::move(startObserver());
    startObserver() = std::move(observer);
    return previous;
}
