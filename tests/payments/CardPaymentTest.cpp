// The card payment as a page and a user on the card-payment control's screen meet it through
// the phone's console.
#include <gtest/gtest.h>

#include "PaymentConsole.h"

using nlohmann::json;

namespace {
const json kInspectApp = {{"inspect", "app"}};

json cardPay(const std::string& word) { return {{"cardPay", word}}; }

// A payment started, its screen shown, ended by the user with the word, the screen gone.
std::vector<json> payAndEndWith(const std::string& word) {
    // The first wait lets the screen finish appearing, as the word is refused before that; the
    // second lets it go, as the page is told only afterwards.
    return {cardOrder({{"tn", "201612180001"}, {"mode", "00"}}), wait(0.3), cardPay(word), wait(0.3)};
}
}  // namespace

TEST(CardPayment, StartsOverTheRootOnItsOwnScreen) {
    const PhoneRun run = runPhone({cardOrder({{"tn", "201612180001"}, {"mode", "01"}, {"amount", 5}}), kInspectApp});
    EXPECT_EQ(run.nth("log"), "201612180001");
    // The amount in the order is not handed to the control, which gets the number and the mode
    // alone.
    EXPECT_EQ(run.nth("cardPayStart"), json({{"tn", "201612180001"}, {"mode", "01"}, {"answer", true}}));
    EXPECT_EQ(run.last("app")["presentedViewController"], json({"CardPayViewController"}));
    // Starting tells the page nothing. The counts cannot be negative, so a sum of 0 means that
    // both are 0.
    EXPECT_EQ(run.count("result") + run.count("script"), 0u);
}

TEST(CardPayment, ReportsTheOutcomeTableAfterTheScreenHasGoneThenAsksForThePop) {
    struct Case {
        const char* word;
        const char* script;
        bool logged;
    };
    // Three words have an outcome: success gives 9000, fail gives fail and cancel gives 6001. The
    // rest, differing only in case or unknown or empty, run an empty script. Only success is also
    // written to the log.
    for (const Case& c : {Case{"success", "payResultDialog(\"9000\");", true}, Case{"fail", "payResultDialog(\"fail\");", false},
                          Case{"cancel", "payResultDialog(\"6001\");", false}, Case{"Success", "", false},
                          Case{"CANCEL", "", false}, Case{"", "", false}, Case{"done", "", false}}) {
        // The first look at the app follows the word with no wait between, so it catches the
        // screen on its way out; the second, 0.3 seconds later, finds it gone.
        std::vector<json> events = {cardOrder({{"tn", "201612180001"}, {"mode", "00"}}), wait(0.3), cardPay(c.word), kInspectApp};
        events.insert(events.end(), {wait(0.3), kInspectApp});
        const PhoneRun run = runPhone(events);
        // While the screen goes, the page has heard nothing yet.
        EXPECT_EQ(run.nth("app", 0)["presentedViewController"], json({"CardPayViewController"})) << c.word;
        // One script is run even for a word without an outcome, so the count is 1 and only the
        // text differs.
        ASSERT_EQ(run.count("script"), 1u) << c.word;
        EXPECT_EQ(run.nth("script"), c.script) << c.word;
        EXPECT_EQ(reportLogCount(run), c.logged ? 1u : 0u) << c.word;
        // The transaction number is logged at the start, which makes one line; success adds its
        // script as the second.
        EXPECT_EQ(run.count("log"), c.logged ? 2u : 1u) << c.word;
        const json after = run.nth("app", 1);
        EXPECT_EQ(after["presentedViewController"], nullptr) << c.word;
        // The pop finds only the main controller on the stack and leaves it there.
        EXPECT_EQ(after["navigationStack"], json({"MainViewController"})) << c.word;
        EXPECT_EQ(run.count("result") + run.count("error"), 0u) << c.word;
    }
}

TEST(CardPayment, AStartWithoutATransactionNumberShowsAndReportsNothing) {
    struct Case {
        json args;
        // What the log shows for the number: "(null)" when no text could be read, and an empty
        // line when the number was an empty text. Both are refused.
        const char* tnLog;
    };
    // Covers payloads that are missing, not JSON, not an object, or hold a number that is no text.
    // In the last two cases tn is a good text, but 1e400 is beyond a double and the other value is
    // nested 100000 deep; the payload is then given up as a whole, so tn is lost with it.
    for (const Case& c : {Case{{R"({"mode": "00"})"}, "(null)"}, Case{{""}, "(null)"}, Case{{"not json"}, "(null)"},
                          Case{{R"({"tn": "", "mode": "00"})"}, ""}, Case{{R"({"tn": 2016, "mode": "00"})"}, "(null)"},
                          Case{{"[\"tn\"]"}, "(null)"}, Case{{"\"2016\""}, "(null)"}, Case{{42}, "(null)"},
                          Case{json::array(), "(null)"}, Case{{R"({"tn": "1", "mode": "01", "amount": 1e400})"}, "(null)"},
                          Case{{"{\"tn\": \"1\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"}, "(null)"}}) {
        // Uses recharge and not cardOrder, since cardOrder dumps its payload to valid JSON and
        // could not send broken or missing arguments.
        const PhoneRun run = runPhone({recharge("UnionpayMobile", c.args), wait(0.3), cardPay("success"), kInspectApp});
        EXPECT_EQ(run.last("log"), c.tnLog) << c.args;
        // The control is still called and answers false; the plugin does not filter the order
        // beforehand.
        EXPECT_EQ(run.nth("cardPayStart")["answer"], false) << c.args;
        EXPECT_EQ(run.last("app")["presentedViewController"], nullptr) << c.args;
        EXPECT_EQ(run.count("error"), 1u) << c.args;  // the user finds no screen to end
        EXPECT_EQ(run.count("script") + run.count("result"), 0u) << c.args;
    }
}

TEST(CardPayment, ANonTextModeIsPassedOnAsNull) {
    // A missing mode and a numeric one look the same to the control. Unlike a bad transaction
    // number, neither stops the payment.
    for (const json& payload : {json{{"tn", "2016"}}, json{{"tn", "2016"}, {"mode", 0}}}) {
        const PhoneRun run = runPhone({cardOrder(payload)});
        EXPECT_EQ(run.nth("cardPayStart"), json({{"tn", "2016"}, {"mode", nullptr}, {"answer", true}})) << payload;
    }
}

// The second payment can start only if the first has left no screen behind, and its own word
// decides its script: 6001 for the cancel, then 9000.
TEST(CardPayment, TwoPaymentsInARowAreReportedByTheSameTable) {
    std::vector<json> events = payAndEndWith("cancel");
    const auto second = payAndEndWith("success");
    events.insert(events.end(), second.begin(), second.end());
    const PhoneRun run = runPhone(events);
    ASSERT_EQ(run.count("script"), 2u);
    EXPECT_EQ(run.nth("script", 0), "payResultDialog(\"6001\");");
    EXPECT_EQ(run.nth("script", 1), "payResultDialog(\"9000\");");
    EXPECT_EQ(run.count("result"), 0u);
}

TEST(CardPayment, EndingThePaymentNeedsTheControlsScreen) {
    // Of the four words only the first cancel counts. The opening success finds no payment, the
    // next comes while the screen is still appearing, and the last cancel finds the screen already
    // going. That makes three errors and one script.
    const PhoneRun run = runPhone({cardPay("success"), cardOrder({{"tn", "1"}}), cardPay("success"), wait(0.3),
                                   cardPay("cancel"), cardPay("cancel"), wait(0.3)});
    EXPECT_EQ(run.count("error"), 3u);
    EXPECT_EQ(run.all("script"), std::vector<json>({"payResultDialog(\"6001\");"}));
}
