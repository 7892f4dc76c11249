// The platform pieces under the payments: the JSON reader, the exception it raises, and the
// card-payment control's refusals.
#include <gtest/gtest.h>

#include "Foundation/NSException.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSLog.h"
#include "PaymentSDK/CardPayControl.h"
#include "UIKit/UIWindow.h"
#include "support/KeyWindowFixture.h"

using nlohmann::json;

namespace {
// Collects log lines for as long as the object lives. The sink points at this object, so the
// object must stay where it was made. Captures must not be nested: when the inner one ends, lines
// go to standard error and no longer reach the outer one.
class LogCapture {
public:
    LogCapture() {
        NSLogSetSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        // Installs a sink that writes to standard error; whichever sink was set before the capture
        // is not brought back.
        NSLogSetSink([](const std::string& line) { std::cerr << line << '\n'; });
    }
    std::vector<std::string> lines;
};
}  // namespace

TEST(JSONReader, StrictAndFragmentParses) {
    struct Case {
        const char* text;
        json strict;
        json fragment;
    };
    // A null expectation stands for a refused text. A bare string, number or true is read only
    // when fragments are allowed. A number too large for a double, such as 1e400, refuses the
    // whole text even deep inside an object, while 1e-400 is too small and reads as 0.
    for (const Case& c : {Case{R"({"tn": "1"})", {{"tn", "1"}}, {{"tn", "1"}}}, Case{"[1, \"a\"]", {1, "a"}, {1, "a"}},
                          Case{"\"text\"", nullptr, "text"}, Case{"12.5", nullptr, 12.5}, Case{"true", nullptr, true},
                          Case{"{", nullptr, nullptr}, Case{"", nullptr, nullptr}, Case{"{\"a\": 1} x", nullptr, nullptr},
                          Case{"1e400", nullptr, nullptr}, Case{"[-1e999]", nullptr, nullptr},
                          Case{R"({"tn": "1", "amount": 1e400})", nullptr, nullptr}, Case{"[1e-400]", {0.0}, {0.0}}}) {
        // The 0UL | turns the option into an unsigned long, so both pairs have the same type, as
        // the braced list requires.
        for (const auto& [options, expected] : {std::pair{0UL, c.strict}, std::pair{0UL | NSJSONReadingAllowFragments, c.fragment}}) {
            LogCapture log;
            std::shared_ptr<NSError> error;
            EXPECT_EQ(NSJSONSerialization::JSONObjectWithData_options_error(c.text, options, &error), expected) << c.text;
            // A refusal must show in three ways at once: a null value, exactly one log line and an
            // error object. A successful read leaves the log empty and the error unset.
            EXPECT_EQ(log.lines.size(), expected.is_null() ? 1u : 0u) << c.text;
            EXPECT_EQ(error != nullptr, expected.is_null()) << c.text;
        }
    }
}

namespace {
// Wraps the inside text in the given number of arrays: nested(2, "1") gives [[1]].
std::string nested(std::size_t levels, const std::string& inside = "") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}
}  // namespace

TEST(JSONReader, RefusesNestingDeeperThanItsLimit) {
    struct Case {
        std::string text;
        bool read;
    };
    // Objects count as levels just as arrays do: 513 of them around the number 1 go one past the
    // limit.
    const std::string deepObjects = [] {
        std::string text;
        for (int i = 0; i < 513; ++i) text += "{\"a\":";
        return text + "1" + std::string(513, '}');
    }();
    // Brackets inside a string are not levels: the second case has 511 arrays, and counting the
    // six brackets in its string would wrongly make 517. The escaped quote there must not end the
    // string early. The last text never closes its arrays and must still be reported as too deep.
    for (const Case& c : {Case{nested(512), true}, Case{nested(511, "\"[[[[\\\"{{\""), true}, Case{nested(513), false},
                          Case{deepObjects, false}, Case{nested(200000), false}, Case{std::string(200000, '['), false}}) {
        LogCapture log;
        // The error address may be null; the refusal is then seen from the null value and the log.
        const json value = NSJSONSerialization::JSONObjectWithData_options_error(c.text, 0, nullptr);
        EXPECT_EQ(value.is_null(), !c.read) << c.text.substr(0, 40);
        ASSERT_EQ(log.lines.size(), c.read ? 0u : 1u) << c.text.substr(0, 40);
        if (!c.read) {
            EXPECT_NE(log.lines[0].find("deeper than 512 levels"), std::string::npos) << log.lines[0];
        }
    }
}

TEST(JSONReader, RaisesAnNSExceptionForAnythingButAText) {
    // Unlike malformed text, which gives null and an error, a value that is not a string at all
    // raises an exception, even with fragments allowed. The reason has to name the JSON type that
    // was given.
    for (const json& given : {json(), json(5), json::object(), json::array()}) {
        try {
            NSJSONSerialization::JSONObjectWithData_options_error(given, NSJSONReadingAllowFragments, nullptr);
            ADD_FAILURE() << "no exception for " << given;
        } catch (const std::shared_ptr<NSException>& exception) {
            EXPECT_EQ(exception->name(), NSInvalidArgumentException);
            EXPECT_NE(exception->reason().find(given.type_name()), std::string::npos);
            EXPECT_TRUE(exception->userInfo().is_object());
        }
    }
}

namespace {
// Keeps each result in order, so a test can tell both what was reported and how often.
class NoDelegate : public CardPayDelegate {
public:
    void cardPayResult(const NSString& result) override { results.push_back(result); }
    std::vector<NSString> results;
};

class CardPayControlTest : public KeyWindowFixture {
protected:
    void SetUp() override {
        KeyWindowFixture::SetUp();
        root = alloc<UIViewController>()->init();
        window->setRootViewController(root);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<NoDelegate> delegate = std::make_shared<NoDelegate>();
};
}  // namespace

TEST_F(CardPayControlTest, RefusesWithoutNumberControllerOrDelegate) {
    const std::shared_ptr<UIViewController> none;
    EXPECT_FALSE(CardPayControl::startPay_mode_viewController_delegate(std::nullopt, "00", root, delegate));
    EXPECT_FALSE(CardPayControl::startPay_mode_viewController_delegate("", "00", root, delegate));
    EXPECT_FALSE(CardPayControl::startPay_mode_viewController_delegate("1", "00", none, delegate));
    EXPECT_FALSE(CardPayControl::startPay_mode_viewController_delegate("1", "00", root, nullptr));
    // Gives a screen wrongly scheduled by one of the refused calls time to appear before the next
    // check looks for it.
    MainLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // No payment was started, so there is nothing to finish and the delegate hears nothing.
    EXPECT_FALSE(CardPayControl::finishWithResult("success"));
    EXPECT_TRUE(delegate->results.empty());
}

TEST_F(CardPayControlTest, CallsBackOnceAfterItsScreenIsDismissedAndOneAtATime) {
    // A missing mode is accepted, unlike a missing number.
    EXPECT_TRUE(CardPayControl::startPay_mode_viewController_delegate("1", std::nullopt, root, delegate));
    EXPECT_FALSE(CardPayControl::startPay_mode_viewController_delegate("2", "00", root, delegate));
    MainLoop::main().advance(UIViewController::kTransitionDuration);
    EXPECT_TRUE(CardPayControl::finishWithResult("fail"));
    // The payment counts as finished from the first call, although its screen is still being
    // dismissed and the delegate has not been told yet.
    EXPECT_FALSE(CardPayControl::finishWithResult("fail"));
    EXPECT_TRUE(delegate->results.empty());
    // The result arrives only when the dismissal has run its full duration, so the delegate finds
    // no screen still presented.
    MainLoop::main().advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(delegate->results, std::vector<NSString>({"fail"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
