// View-tree behaviour that the dialogs rely on.
#include <gtest/gtest.h>

#include "Phone/Inspector.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIWebView.h"
#include "UIKit/UIWindow.h"
#include "support/KeyWindowFixture.h"

namespace {
// Counts the taps delivered to it, so a test can see which of two overlapping views was chosen.
class Tapped : public NSObject {
public:
    void tapped() { ++taps; }
    int taps = 0;
};

class UIKitTest : public KeyWindowFixture {};
}  // namespace

TEST_F(UIKitTest, FirstResponderRequestWaitsForAWindow) {
    auto field = alloc<UITextField>()->initWithFrame(CGRectZero);
    auto accessory = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 44));
    auto input = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 216));
    auto container = alloc<UIView>()->initWithFrame(window->bounds());
    // Asked for while the field has no window, and before its input views are set. The request has
    // to be remembered, since nothing asks again later.
    field->becomeFirstResponder();
    container->addSubview(field);
    field->setInputView(input);
    field->setInputAccessoryView(accessory);
    EXPECT_FALSE(field->isFirstResponder());

    // The field enters the window through its container, so the waiting request must be found
    // further down the added tree, not only on the added view itself.
    window->addSubview(container);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(UIKeyboardArea::shared().inputView(), input);
    // The input view sits at the bottom of the 568-point window (352 + 216 = 568), and the
    // accessory rests right on top of it (308 + 44 = 352).
    EXPECT_EQ(input->frame(), CGRectMake(0, 352, 320, 216));
    EXPECT_EQ(accessory->frame(), CGRectMake(0, 308, 320, 44));

    // Taking away an ancestor is enough to end the field's first responder state and empty the
    // keyboard area.
    container->removeFromSuperview();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(UIKeyboardArea::shared().inputView(), nullptr);
}

TEST_F(UIKitTest, TapsGoToTheFrontMostVisibleViewsRecognizer) {
    auto backTarget = alloc<Tapped>();
    auto frontTarget = alloc<Tapped>();
    auto back = alloc<UIView>()->initWithFrame(window->bounds());
    auto front = alloc<UIView>()->initWithFrame(window->bounds());
    back->addGestureRecognizer(alloc<UITapGestureRecognizer>()->initWithTarget_action(backTarget, SELECTOR(Tapped, tapped)));
    front->addGestureRecognizer(alloc<UITapGestureRecognizer>()->initWithTarget_action(frontTarget, SELECTOR(Tapped, tapped)));
    window->addSubview(back);
    // Both views fill the window, so only the order of adding decides: the later one is in front
    // and gets the tap.
    window->addSubview(front);

    UIApplication::sharedApplication()->sendTapAtPoint(CGPointMake(10, 10));
    EXPECT_EQ(frontTarget->taps, 1);
    EXPECT_EQ(backTarget->taps, 0);

    // A hidden view no longer stops the tap, which falls through to the view behind it.
    front->setHidden(true);
    UIApplication::sharedApplication()->sendTapAtPoint(CGPointMake(10, 10));
    EXPECT_EQ(frontTarget->taps, 1);
    EXPECT_EQ(backTarget->taps, 1);
}

TEST_F(UIKitTest, AutoresizingFollowsTheMask) {
    auto parent = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 548));
    auto flexible = alloc<UIView>()->initWithFrame(CGRectMake(0, -20, 320, 568));
    flexible->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    auto fixed = alloc<UIView>()->initWithFrame(CGRectMake(10, 10, 50, 50));
    parent->addSubview(flexible);
    parent->addSubview(fixed);
    // The parent grows by 55 by 99. The flexible view takes all of it (320 + 55 = 375, 568 + 99 =
    // 667) and keeps its origin at -20; the view without a mask does not change.
    parent->setFrame(CGRectMake(0, 0, 375, 647));
    EXPECT_EQ(flexible->frame(), CGRectMake(0, -20, 375, 667));
    EXPECT_EQ(fixed->frame(), CGRectMake(10, 10, 50, 50));
}

TEST_F(UIKitTest, LayersFollowSubviewsMovedWithinTheirParent) {
    struct Move {
        std::size_t from, to;
    };
    // Covers moves forward and back, a move to the same place, and an index of 9, well past the
    // three subviews. Each move starts from a new parent, so none depends on the one before.
    for (const Move move : {Move{0, 2}, Move{0, 1}, Move{2, 0}, Move{1, 2}, Move{1, 1}, Move{0, 9}}) {
        auto parent = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 10, 10));
        parent->layer()->addSublayer(CALayer::layer());  // the view's own sublayer stays below
        for (int i = 0; i < 3; ++i) parent->addSubview(alloc<UIView>()->initWithFrame(CGRectZero));
        // Inserting a view that is already a subview moves it. Were its layer added a second time,
        // the count below would be 5 instead of 4.
        parent->insertSubview_atIndex(parent->subviews()[move.from], move.to);
        const auto& layers = parent->layer()->sublayers();
        ASSERT_EQ(layers.size(), 4u);
        // Subview i pairs with layer i + 1 because the parent's own sublayer holds index 0
        // throughout.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(layers[i + 1], parent->subviews()[i]->layer()) << move.from << " to " << move.to << ", at " << i;
    }
}

// Without a shell to ask, the page's web view is looked for on screen: a hidden view and all it
// holds are not.
TEST_F(UIKitTest, ThePagesWebViewIsOneThatIsShown) {
    auto shown = alloc<UIWebView>()->initWithFrame(window->bounds());
    auto hiddenOverlay = alloc<UIView>()->initWithFrame(window->bounds());
    hiddenOverlay->addSubview(alloc<UIWebView>()->initWithFrame(window->bounds()));
    hiddenOverlay->setHidden(true);
    window->addSubview(shown);
    // Added last, the overlay lies in front of the shown web view. The web view inside it is not
    // hidden itself, so the search must skip everything under a hidden view.
    window->addSubview(hiddenOverlay);
    EXPECT_EQ(Inspector::findWebView(), shown);
    shown->setHidden(true);
    EXPECT_EQ(Inspector::findWebView(), nullptr);
}
