// The shell's bridge: one final result per command, its callback script, and the commands it
// refuses to carry.
#include <gtest/gtest.h>

#include "UIKit/UIWebView.h"
#include "WebShell/ShellBridge.h"
#include "WebShell/ShellCommandSender.h"
#include "WebShell/ShellResult.h"
#include "WebShell/WebShellViewController.h"
#include "support/AppFixture.h"

namespace {
// Gives each test a web view and a sender bound to it. Scripts that the sender runs in the page
// are collected in InstantPage::scripts, where the tests read them back.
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
    // Keeping the callback leaves command "a" open for more results. The plain OK that follows
    // closes it, and the ERROR after that is dropped, so three sends make two scripts.
    kept->setKeepCallbackAsBool(true);
    sender->sendPluginResult_callbackId(kept, "a");
    sender->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::OK), "a");
    sender->sendPluginResult_callbackId(ShellResult::resultWithStatus(ShellStatus::ERROR), "a");
    ASSERT_EQ(InstantPage::scripts.size(), 2u);
    const auto last = ShellBridge::parseCallbackScript(InstantPage::scripts[1]);
    ASSERT_TRUE(last);
    // Without a message of its own the result carries its status text; "OK" here also shows that
    // the second script is not the late ERROR.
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
    // Calling the right function is not enough: an argument that is a bare number does not parse
    // as a callback.
    EXPECT_FALSE(ShellBridge::parseCallbackScript(std::string(ShellBridge::kCallbackFunction) + "(1);"));
}

TEST_F(ShellTest, CallbackScriptsHoldNoRawSeparatorsAndNoBytesThatAreNotUTF8) {
    struct Case {
        std::string text;
        std::string readBack;
    };
    // U+2028 and U+2029 end a line in older JavaScript, so raw ones inside a string literal would
    // break the script; they must be escaped and still read back unchanged. Bytes that are not
    // UTF-8 become U+FFFD: \xFF and \xC3 give one each, while the cut-off pair \xE2\x80 gives a
    // single one.
    for (const Case& c : {Case{"a\u2028b\u2029c", "a\u2028b\u2029c"}, Case{"bad \xFF\xC3 bytes", "bad \uFFFD\uFFFD bytes"},
                          Case{"\xE2\x80", "\uFFFD"}}) {
        InstantPage::scripts.clear();
        // The round before ended command "c" with a final result. Beginning it again lets this
        // round's result through.
        sender->beginCommand("c");
        sender->sendPluginResult_callbackId(
            ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, {{"value", c.text}}), "c");
        ASSERT_EQ(InstantPage::scripts.size(), 1u);
        const std::string& script = InstantPage::scripts[0];
        // These three bytes are U+2028 in UTF-8, and the next check looks for U+2029.
        EXPECT_EQ(script.find("\xE2\x80\xA8"), std::string::npos) << script;
        EXPECT_EQ(script.find("\xE2\x80\xA9"), std::string::npos) << script;
        const auto callback = ShellBridge::parseCallbackScript(script);
        ASSERT_TRUE(callback) << script;
        EXPECT_EQ((*callback)["message"]["value"], c.readBack);
    }
}

namespace {
// A page side that posts the messages a test hands it.
class PostingPage : public WebPageEngine {
public:
    void setClient(Client* client) override { current = client; }
    void load(const std::string&, const std::string&) override {}
    std::string evaluateScript(const std::string& script) override {
        // Uses the same list as InstantPage, so the tests read scripts in one place whichever page
        // is installed.
        InstantPage::scripts.push_back(script);
        return "";
    }
    // Static because the factory hands each page away and the test keeps no pointer to it. It
    // holds the client set last.
    static inline Client* current = nullptr;
};

// Builds a command whose args are empty arrays nested to the given depth: 2 gives [[]].
nlohmann::json phoneInfoCommand(const std::string& callbackId, std::size_t argumentLevels) {
    const std::string args = std::string(argumentLevels, '[') + std::string(argumentLevels, ']');
    return {{"callbackId", callbackId}, {"service", "ReadConfigInfo"}, {"action", "getPhoneInfo"},
            {"args", nlohmann::json::parse(args)}};
}
}  // namespace

TEST_F(ShellTest, ACommandNestedDeeperThan512LevelsIsAnsweredWithAnErrorInItsTurn) {
    // The factory must be set before the shell makes its view; otherwise PostingPage::current
    // would still be null when the test posts through it.
    WebPageEngine::setFactory([] { return std::make_unique<PostingPage>(); });
    auto shell = objc_cast<WebShellViewController>(alloc<WebShellViewController>()->init());
    shell->view();
    // Drops whatever loading the view ran, so the count below covers the two answers alone.
    InstantPage::scripts.clear();
    // The message is one level above its arguments.
    for (const auto& [callbackId, levels] : {std::pair{"deep", 512}, std::pair{"deepest", 511}})
        PostingPage::current->pageDidPostMessage(phoneInfoCommand(callbackId, static_cast<std::size_t>(levels)));
    // With the message's own level, 512 argument levels make 513 and are refused, while 511 make
    // 512 and are served. The answers are read after the loop has run, and the refusal must keep
    // its place ahead of the command posted after it.
    MainLoop::main().runDue();
    ASSERT_EQ(InstantPage::scripts.size(), 2u);
    const auto refused = ShellBridge::parseCallbackScript(InstantPage::scripts[0]);
    const auto served = ShellBridge::parseCallbackScript(InstantPage::scripts[1]);
    ASSERT_TRUE(refused && served);
    EXPECT_EQ(*refused, nlohmann::json({{"callbackId", "deep"}, {"status", 9},
                                        {"message", "The command nests deeper than 512 levels"}, {"keepCallback", false}}));
    EXPECT_EQ((*served)["callbackId"], "deepest");
    EXPECT_EQ((*served)["status"], 1);
}
