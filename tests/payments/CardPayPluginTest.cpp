// What the console cannot reach of the card payment: the turn on which the control starts, the
// controller it starts over, and the pop the plugin asks for after every result.
#include <gtest/gtest.h>

#include "Classes/AppDelegate.h"
#include "Classes/paymentplatform/UnionpayMobilePlugin.h"
#include "PaymentSDK/CardPayControl.h"
#include "PaymentSDK/WalletPayService.h"
#include "dispatch/MainLoop.h"
#include "objc/runtime.h"
#include "support/AppFixture.h"

namespace {
// A navigation controller that counts the pops asked of it.
class CountingNavigationController : public UINavigationController {
public:
    // Notes the animated flag and then passes the call on, so the controller still behaves as a
    // real one.
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated) override {
        pops.push_back(animated);
        return UINavigationController::popViewControllerAnimated(animated);
    }
    std::vector<bool> pops;
};

// Launches the app's delegate as the phone would and takes the plugin from its view controller,
// while an observer collects the starts of the card payment control. The tests can then call the
// plugin directly and run the main loop by hand, which lets them look at the moment between an
// action and its queued work.
class CardPayPluginTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstantPage::install();
        // The setter hands back the observer it replaces, which is kept so that TearDown can
        // restore it.
        savedObserver_ = CardPayControl::setStartObserver([this](const CardPayControl::Start& start) { starts.push_back(start); });
        application = UIApplication::sharedApplication();
        delegate = objc_cast<AppDelegate>(NSClassFromString("AppDelegate")->create());
        application->setDelegate(delegate);
        delegate->application_didFinishLaunchingWithOptions(application, nlohmann::json::object());
        // Runs what is already due after launching, so that a later runDue in a test deals with
        // that test's own work.
        MainLoop::main().runDue();
        plugin = objc_cast<UnionpayMobilePlugin>(delegate->viewController()->getCommandInstance("UnionpayMobile"));
    }

    void TearDown() override {
        // Lets a presentation end, so that the application takes taps again.
        MainLoop::main().advance(1);
        // The fixture's observer captures this, so it has to be taken out before the fixture is
        // destroyed.
        CardPayControl::setStartObserver(std::move(savedObserver_));
        application->setDelegate(nullptr);
        AppFixture::TearDown();
    }

    // The page sends its order as JSON text, so the payload is dumped into a single string
    // argument and not passed as an object.
    std::shared_ptr<ShellCommand> command(const nlohmann::json& payload) {
        return ShellCommand::commandWithCallbackId_className_methodName_arguments("card", "UnionpayMobile", "recharge",
                                                                                  {payload.dump()});
    }

    std::shared_ptr<UIApplication> application;
    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<UnionpayMobilePlugin> plugin;
    std::vector<CardPayControl::Start> starts;

private:
    CardPayControl::StartObserver savedObserver_;
};
}  // namespace

TEST_F(CardPayPluginTest, StartsOnALaterTurnOverTheRootTakenWhenTheActionRan) {
    ASSERT_NE(plugin, nullptr);
    auto rootAtAction = delegate->window()->rootViewController();
    plugin->recharge(command({{"tn", "2016"}, {"mode", "00"}}));
    // The action has returned but only queued the start; nothing reaches the control until the
    // main loop runs.
    EXPECT_TRUE(starts.empty());

    auto laterRoot = alloc<UIViewController>()->init();
    // The root is exchanged between the action and the queued start. A plugin that looked the root
    // up only when starting would use the new one, and the checks below would fail.
    delegate->window()->setRootViewController(laterRoot);
    MainLoop::main().runDue();

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].viewController, rootAtAction);
    EXPECT_EQ(starts[0].tn, "2016");
    EXPECT_EQ(starts[0].mode, "00");
    // The new root is left alone: the control was started over the old one, although that is no
    // longer in the window.
    EXPECT_EQ(laterRoot->presentedViewController(), nullptr);
}

TEST_F(CardPayPluginTest, TheQueuedStartKeepsThePluginAlive) {
    std::weak_ptr<UnionpayMobilePlugin> weakPlugin = plugin;
    // A plugin of the test's own is needed, because the fixture's is also held by the plugin
    // member and would outlive the reset whatever the queue does.
    auto ownPlugin = objc_cast<UnionpayMobilePlugin>(NSClassFromString("UnionpayMobilePlugin")->create());
    std::weak_ptr<UnionpayMobilePlugin> weakOwn = ownPlugin;
    ownPlugin->recharge(command({{"tn", "2016"}}));
    // Drops the test's only reference, so what keeps the plugin alive now is the queued start.
    ownPlugin.reset();
    EXPECT_FALSE(weakOwn.expired());
    MainLoop::main().runDue();
    ASSERT_EQ(starts.size(), 1u);
    // The order had no mode, yet the control accepts the start.
    EXPECT_TRUE(starts[0].answer);
    // The control does not own its delegate: once started, nothing holds the plugin.
    EXPECT_TRUE(weakOwn.expired());
}

TEST_F(CardPayPluginTest, AsksForAnAnimatedPopAfterEveryWord) {
    auto counting = std::make_shared<CountingNavigationController>();
    counting->initWithRootViewController(alloc<UIViewController>()->init());
    delegate->setNavigationController(counting);
    const std::vector<std::string> words = {"success", "fail", "cancel", "Success", "", "other"};
    // Calls the result method directly, so no control screen has to be opened and closed for each
    // word.
    for (const auto& word : words) plugin->cardPayResult(word);
    // One pop for each of the six words, all animated, including the words that have no outcome of
    // their own.
    EXPECT_EQ(counting->pops, std::vector<bool>(words.size(), true));
    ASSERT_EQ(InstantPage::scripts.size(), words.size());
    EXPECT_EQ(InstantPage::scripts[0], "payResultDialog(\"9000\");");
    // Index 3 is "Success": the words are case-sensitive, and an unknown one still runs a script,
    // though an empty one.
    EXPECT_EQ(InstantPage::scripts[3], "");
}
