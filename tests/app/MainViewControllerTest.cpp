// The main view controller driven as UIKit and the shell drive it.
#include <gtest/gtest.h>

#include "Classes/MainViewController.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UINavigationController.h"
#include "support/AppFixture.h"

namespace {
class MainViewControllerTest : public AppFixture {
protected:
    // The base fixture comes first, and the page loader is installed before any controller is
    // made. The navigation controller gives the controller a bar to hide.
    void SetUp() override {
        AppFixture::SetUp();
        InstantPage::install();
        controller = objc_cast<MainViewController>(alloc<MainViewController>()->init());
        navigation = alloc<UINavigationController>()->initWithRootViewController(controller);
    }

    // Reads the shared defaults, so it shows what was registered last, by the controller or by a
    // test; empty if there is no such key.
    std::optional<std::string> registeredAgent() {
        return NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent");
    }

    std::shared_ptr<MainViewController> controller;
    std::shared_ptr<UINavigationController> navigation;
};
}  // namespace

TEST_F(MainViewControllerTest, PutsTheWebViewAtMinusTwentyWhateverItsY) {
    // Starting from y = 20 shows that the position is set and not shifted: taking 20 away would
    // give 0. The web view is handed over before view() loads, so the controller works on this
    // one.
    for (const CGRect& given : {CGRectMake(0, 0, 320, 548), CGRectMake(0, 20, 320, 548)}) {
        auto subject = objc_cast<MainViewController>(alloc<MainViewController>()->init());
        auto web = alloc<UIWebView>()->initWithFrame(given);
        subject->setWebView(web);
        subject->view();
        EXPECT_EQ(web->frame(), CGRectMake(0, -20, 320, 568));
    }
}

TEST_F(MainViewControllerTest, KeepsTheShellsFrameBeforeSeven) {
    // Changed after the controller was made but before its view loads, and still obeyed: the
    // version counts at loading.
    DeviceSettings::current().systemVersion = "6.1";
    controller->view();
    EXPECT_EQ(controller->webView()->frame(), CGRectMake(0, 0, 320, 548));
}

// Two stages: loading the view registers the shell's own agent, and the first appearance replaces
// it with the suffixed one. The shell's agent ends in a bracket, which the suffix follows
// directly.
TEST_F(MainViewControllerTest, RegistersTheShellsAgentThenTheSuffixedOne) {
    controller->view();
    const auto shellAgent = controller->userAgent();
    ASSERT_TRUE(shellAgent);
    EXPECT_EQ(shellAgent->back(), ')');
    EXPECT_EQ(registeredAgent(), shellAgent);

    controller->viewWillAppear(false);
    EXPECT_EQ(registeredAgent(), *shellAgent + "Tolvane/5316");
}

// The bar is shown and the agent overwritten in between, so the second appearance has to do both
// jobs again. The agent must equal the first one exactly, so the suffix is not added a second
// time.
TEST_F(MainViewControllerTest, EveryAppearanceHidesTheBarAndRegistersAgain) {
    controller->view();
    controller->viewWillAppear(false);
    const auto agent = registeredAgent();
    navigation->navigationBar()->setHidden(false);
    NSUserDefaults::standardUserDefaults()->registerDefaults({{"UserAgent", "something else"}});

    controller->viewWillAppear(true);
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(registeredAgent(), agent);
}

TEST_F(MainViewControllerTest, TurnsTheWebViewBlackOnEveryFinishedPageOnly) {
    controller->view();
    // Loading the view has started the page but not finished it, so no colour is set yet.
    EXPECT_EQ(controller->webView()->backgroundColor(), nullptr);
    MainLoop::main().runDue();
    ASSERT_EQ(InstantPage::loads.size(), 1u);
    EXPECT_EQ(*controller->webView()->backgroundColor()->CGColor(), (CGColor{0, 0, 0, 1}));

    // White is set by hand so that black after the reload can come only from the second finished
    // page.
    controller->webView()->setBackgroundColor(UIColor::whiteColor());
    controller->webView()->reload();
    MainLoop::main().runDue();
    EXPECT_EQ(*controller->webView()->backgroundColor()->CGColor(), (CGColor{0, 0, 0, 1}));
}

// install(true) makes pages fail. A new controller is made after it, and once the main loop has
// run its web view still has no colour.
TEST_F(MainViewControllerTest, AFailedLoadLeavesTheBackgroundAlone) {
    InstantPage::install(true);
    auto failing = objc_cast<MainViewController>(alloc<MainViewController>()->init());
    failing->view();
    MainLoop::main().runDue();
    EXPECT_EQ(failing->webView()->backgroundColor(), nullptr);
}
