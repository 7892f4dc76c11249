// The shell's bridge: one final result per command, and its callback script.
#include <gtest/gtest.h>

#include "UIKit/UIWebView.h"
#include "WebShell/ShellBridge.h"
#include "WebShell/ShellCommandSender.h"
#include "WebShell/ShellResult.h"
#include "support/AppFixture.h"

namespace {
class ShellTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstantPage::install();
        webView = alloc<UIWebView>()->initWithFrame(CGRectZero);
        sender = std::make_shared<ShellCommandSender>(webView);
    }
    std::shared_ptr<UIWebView> webView;
    std::shared_ptr<ShellCommandSender> sender;
};
}  // namespace

TEST_F(ShellTest, SendsAtMostOneFinalResultPerCommand) {
    auto kept = ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, {{"step", 1}});
    kept->setKeepCallbackAsBool(true);
    sender->sendPluginResult_callbackId(kept, "a");
    sender->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::OK), "a");
    sender->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::ERROR), "a");
    ASSERT_EQ(InstantPage::scripts.size(), 2u);
    const auto last = ShellBridge::parseCallbackScript(InstantPage::scripts[1]);
    ASSERT_TRUE(last);
    EXPECT_EQ((*last)["message"], "OK");
    EXPECT_FALSE((*last)["keepCallback"]);
}

TEST_F(ShellTest, ErrorWithoutMessageCarriesTheStatusText) {
    sender->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::ERROR), "map");
    const auto callback = ShellBridge::parseCallbackScript(InstantPage::scripts.at(0));
    ASSERT_TRUE(callback);
    EXPECT_EQ(*callback, nlohmann::json({{"callbackId", "map"}, {"status", 9}, {"message", "Error"}, {"keepCallback", false}}));
}

TEST_F(ShellTest, OtherScriptsAreNotCallbacks) {
    EXPECT_FALSE(ShellBridge::parseCallbackScript("payResultDialog(\"9000\");"));
    EXPECT_FALSE(ShellBridge::parseCallbackScript(std::string(ShellBridge::kCallbackFunction) + "(1);"));
}
