// Block animations on the virtual clock, and what they do to touches.
#include <gtest/gtest.h>

#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIWindow.h"
#include "support/KeyWindowFixture.h"

namespace {
// Counts the presses that reach the button's target.
class Pressed : public NSObject {
public:
    void pressed() { ++presses; }
    int presses = 0;
};

class UIViewAnimationTest : public KeyWindowFixture {
protected:
    void SetUp() override {
        KeyWindowFixture::SetUp();
        panel = alloc<UIView>()->initWithFrame(CGRectMake(0, 300, 320, 100));
        button = alloc<UIButton>()->initWithFrame(CGRectMake(10, 10, 100, 40));
        button->addTarget_action_forControlEvents(target, SELECTOR(Pressed, pressed), UIControlEventTouchUpInside);
        panel->addSubview(button);
        window->addSubview(panel);
    }

    // The button lies at (10, 10) in a panel at (0, 300), so it covers x 10 to 110 and y 310 to
    // 350 in the window; this point is its centre. Changing either frame means changing the point
    // too.
    void tapButton() { UIApplication::sharedApplication()->sendTapAtPoint(CGPointMake(60, 330)); }

    std::shared_ptr<UIView> panel;
    std::shared_ptr<UIButton> button;
    std::shared_ptr<Pressed> target = alloc<Pressed>();
};
}  // namespace

TEST_F(UIViewAnimationTest, ModelChangesAtOnceAndCompletionWaitsForTheClock) {
    std::vector<bool> finished;
    UIView::animateWithDuration_animations_completion(
        0.3, [&] { panel->setAlpha(0.5); }, [&](bool done) { finished.push_back(done); });
    // The view holds its final alpha at once; the starting value, 1, is kept in the animation
    // state.
    EXPECT_EQ(panel->alpha(), 0.5);
    EXPECT_TRUE(panel->isAnimating());
    // Only the view that was changed counts as animating, not the views inside it.
    EXPECT_FALSE(button->isAnimating());
    EXPECT_EQ(panel->animationState()->fromAlpha, 1);

    MainLoop::main().advance(0.29);
    EXPECT_TRUE(finished.empty());
    MainLoop::main().advance(0.01);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(panel->isAnimating());
    EXPECT_EQ(panel->animationState(), nullptr);
}

TEST_F(UIViewAnimationTest, AnimatingViewHoldsTouchesFromEverythingInIt) {
    // The frame is the one the panel already has, yet setting it inside the block is enough to
    // start an animation and hold touches back.
    UIView::animateWithDuration_animations(0.3, [&] { panel->setFrame(CGRectMake(0, 300, 320, 100)); });
    tapButton();
    EXPECT_EQ(target->presses, 0);
    MainLoop::main().advance(0.3);
    tapButton();
    EXPECT_EQ(target->presses, 1);
}

TEST_F(UIViewAnimationTest, OverlappingAnimationsEndWithTheLast) {
    int completions = 0;
    UIView::animateWithDuration_animations_completion(0.3, [&] { panel->setAlpha(0); }, [&](bool) { ++completions; });
    MainLoop::main().advance(0.2);
    UIView::animateWithDuration_animations_completion(0.3, [&] { panel->setAlpha(1); }, [&](bool) { ++completions; });
    // The first animation runs from 0 to 0.3 and the second from 0.2 to 0.5. At 0.3 the first
    // completion runs, but the panel must stay animating until the second ends at 0.5.
    MainLoop::main().advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(panel->isAnimating());
    MainLoop::main().advance(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(panel->isAnimating());
}
