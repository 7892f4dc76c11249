// References that can be empty when the app meets them: a start page that is no URL, a plugin
// made before its view, a view controller or delegate already gone, a page gone before its load.
#include <gtest/gtest.h>

#include <sstream>

#include "Plugins/dialogs/DialogPlugin.h"
#include "Plugins/dialogs/UIDatePickView.h"
#include "Phone/PhoneOutput.h"
#include "Phone/SimulatedPage.h"
#include "Foundation/NSLog.h"
#include "WebShell/ShellCommand.h"
#include "WebShell/ShellResult.h"
#include "objc/runtime.h"
#include "WebShell/WebShellViewController.h"
#include "support/AppFixture.h"

namespace {
class WeakAndNull : public AppFixture {
protected:
    // The helper stops short of calling view(), so each test chooses when that happens relative to
    // its other steps.
    std::shared_ptr<WebShellViewController> shell() {
        return objc_cast<WebShellViewController>(alloc<WebShellViewController>()->init());
    }
};
}  // namespace

TEST_F(WeakAndNull, AStartPageThatIsNoURLFailsToLoadOnLoadAndOnReload) {
    // The space inside the host is what makes this start page no URL.
    writeFile(bundle() + "/config.json", R"({"startPage": "http://a b/x"})");
    // SetUp pointed bundlePath at the app's own bundle; it has to move to the sandbox's bundle
    // before the controller is made, or the config.json written above would not be the one in use.
    DeviceSettings::current().bundlePath = bundle();
    InstantPage::install();
    std::vector<std::string> log;
    NSLogSetSink([&](const std::string& line) { log.push_back(line); });
    auto controller = shell();
    controller->view();
    MainLoop::main().runDue();
    controller->webView()->reload();
    MainLoop::main().runDue();
    // InstantPage records a load before it reports any outcome, so an empty list shows that the
    // bad address never reached the page engine, neither at first nor on reload.
    EXPECT_TRUE(InstantPage::loads.empty());
    // One line for the first load and one for the reload. ASSERT stops the test here because
    // log[0] is read next.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Failed to load webpage"), std::string::npos) << log[0];
}

TEST_F(WeakAndNull, APluginMadeBeforeTheViewLoadedStillAnswers) {
    InstantPage::install();
    auto controller = shell();
    // The plugin is asked for ahead of view(), so it exists before the step that loads the page;
    // the delegate is checked only afterwards.
    auto plugin = controller->getCommandInstance("Dialog");
    ASSERT_TRUE(plugin);
    controller->view();
    MainLoop::main().runDue();
    ASSERT_TRUE(plugin->commandDelegate());
    plugin->commandDelegate()->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::OK), "early");
    // install() emptied the list at the start, so the count of one also says that loading the view
    // evaluated no script of its own.
    ASSERT_EQ(InstantPage::scripts.size(), 1u);
    EXPECT_NE(InstantPage::scripts[0].find("early"), std::string::npos);
}

TEST_F(WeakAndNull, ADialogWithoutItsHostOrDelegateDoesNothing) {
    // Created by class name straight from the runtime, with no controller involved, so nothing
    // here gives it a host or a delegate.
    auto plugin = objc_cast<DialogPlugin>(NSClassFromString("DialogPlugin")->create());
    auto command = ShellCommand::commandWithCallbackId_className_methodName_arguments("c", "Dialog", "showDatePicker",
                                                                                       {nullptr, "2020-02-29"});
    plugin->showDatePicker(command);  // no hosting view controller: the overlay goes nowhere
    auto view = alloc<UIDatePickView>()->initWithFrame(CGRectMake(0, 0, 320, 568));
    bool answered = false;
    // The flag turns true only if the block runs and its value is empty. The date set below must
    // therefore not come back as the answer once the wheel is gone.
    view->setBlock([&](const DialogAnswer& answer) { answered = answer["value"] == ""; });
    view->setDate("2020-02-29");
    view->setPicker(nullptr);  // the wheel is gone
    view->selectTime();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(view->isHidden());
}

// The shell owns its plugins; a plugin kept beyond its shell finds its host and delegate gone.
TEST_F(WeakAndNull, AnActionOfAPluginThatOutlivedItsShellDoesNothing) {
    struct Case {
        const char* service;
        const char* selector;
        nlohmann::json arguments;
    };
    const Case cases[] = {
        {"Dialog", "showDatePicker:", {nullptr, "2020-02-29"}},
        {"Dialog", "showSelectPicker:", {nullptr, 0, {{{"value", "内科"}}}}},
        {"Dialog", "showEditDialog:", {"标题", "name", "张三"}},
        {"BaiduMap", "openRoutePlanView:", {{{"hospital", "医院"}, {"address", "路"}}}},
        {"ReadConfigInfo", "getPhoneInfo:", nlohmann::json::array()},
        {"Media", "showSelectPicker:", {"visits", "ward", 320, 240}},
    };
    InstantPage::install();
    NSLogSetSink([](const std::string&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        auto controller = shell();
        controller->view();
        auto plugin = controller->getCommandInstance(c.service);
        ASSERT_TRUE(plugin);
        // Drops the test's own reference while the plugin is still held. The next check proves the
        // controller really went: were it kept alive elsewhere, the case would pass or fail for
        // the wrong reason.
        controller.reset();
        ASSERT_FALSE(plugin->viewController());
        // Forgets whatever loading the page evaluated, so the check at the end of the round sees
        // only scripts caused by the action.
        InstantPage::scripts.clear();
        auto command =
            ShellCommand::commandWithCallbackId_className_methodName_arguments("c", c.service, c.selector, c.arguments);
        EXPECT_TRUE(objc_performSelectorWithObject(*plugin, c.selector, command));
        // Work still waiting for a later time would also fail the fixture's check for an empty
        // main loop at teardown.
        MainLoop::main().advance(1);  // past any slide or fade
        EXPECT_TRUE(InstantPage::scripts.empty());
    }
}

TEST_F(WeakAndNull, APageGoneBeforeItsLoadFinishesLoadsNothing) {
    std::ostringstream output;
    PhoneOutput::setStream(&output);
    // Both files exist, so old.html can be absent from the output only because its load was
    // dropped, not because there was nothing to read.
    writeFile(bundle() + "/old.html", "<html></html>");
    writeFile(bundle() + "/new.html", "<html></html>");
    auto gone = std::make_unique<SimulatedPage>();
    gone->load("file://" + bundle() + "/old.html", "agent");
    // The page goes before the main loop has run, while its load is still unfinished.
    gone.reset();
    // The plain allocator hands the same place out again (a sanitizer's keeps it back a while).
    auto next = std::make_unique<SimulatedPage>();
    // If the new page sits at the old one's address, a pending load that knew its page by address
    // alone would take this one for its own.
    next->load("file://" + bundle() + "/new.html", "agent");
    MainLoop::main().runDue();
    // Put back before the checks and before the local stream is destroyed, so later output has a
    // live stream to go to.
    PhoneOutput::setStream(&std::cout);
    EXPECT_EQ(output.str().find("old.html"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("new.html"), std::string::npos) << output.str();
}
