// The wallet payment as a page, the wallet-payment service and its payment page meet it
// through the phone's console.
#include <gtest/gtest.h>

#include "PaymentConsole.h"

using nlohmann::json;

namespace {
// Each test plays a list of console events through runPhone and checks the lines the run wrote,
// counting or picking them by key. An order goes in through walletOrder or recharge and should
// come out as one walletPay line. A later wallet event carries the service's answer, which should
// come out as a script line calling payResultDialog. The two helpers below build the expected
// order string and its log line, so the tests share one wording of each.
const std::string kScheme = "tolvanealipayforeastharbor";

// The signature must come in already escaped: the helper escapes nothing, so the expected text
// does not depend on the code under test. For the order o and the signature s%2F1 it gives
// o&sign="s%2F1"&sign_type="RSA".
std::string orderString(const std::string& orderInfo, const std::string& escapedSign) {
    return orderInfo + "&sign=\"" + escapedSign + "\"&sign_type=\"RSA\"";
}

std::string orderLogLine(const std::string& order) { return "----->> order String ==" + order + "  <<-----------"; }
}  // namespace

TEST(WalletPayment, EscapesTheSignatureOnly) {
    struct Case {
        const char* sign;
        const char* escaped;
    };
    // Letters, digits and - . _ ~ stay; the other characters here become a percent sign and two
    // upper-case hex digits for each UTF-8 byte. 签 has three bytes and é has two, hence five
    // escapes for the two characters.
    for (const Case& c : {Case{"ab+/=cd==", "ab%2B%2F%3Dcd%3D%3D"},
                          Case{"AZaz09-._~", "AZaz09-._~"},
                          Case{"!*'();:@&=+$,/?%#[]", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
                          Case{" \"<>\\^`{|}", "%20%22%3C%3E%5C%5E%60%7B%7C%7D"},
                          Case{"签é", "%E7%AD%BE%C3%A9"},
                          Case{"", ""}}) {
        const PhoneRun run = runPhone({walletOrder("total_fee=\"0.01\"", c.sign)});
        ASSERT_EQ(run.count("walletPay"), 1u) << c.sign;
        EXPECT_EQ(run.nth("walletPay"), json({{"orderString", orderString("total_fee=\"0.01\"", c.escaped)}, {"scheme", kScheme}}))
            << c.sign;
    }
}

TEST(WalletPayment, OrderTextGoesUnchangedAndOtherKeysAreIgnored) {
    const std::string orderInfo = "partner=\"2088\"&subject=\"a+b/c=d é\"&total_fee=\"0.01\"";
    // The payload says MD5 but the expected string still ends in RSA, so its sign_type must not
    // reach the order. The signature s+g is escaped to s%2Bg, while the same plus sign inside the
    // order text stays as it is.
    const json payload = {{"order_info", orderInfo}, {"third_pary_sign", "s+g"}, {"sign_type", "MD5"}, {"extra", {1, 2}}};
    const PhoneRun run = runPhone({recharge("QuickPay", {payload.dump()})});
    EXPECT_EQ(run.nth("walletPay")["orderString"], orderString(orderInfo, "s%2Bg"));
}

TEST(WalletPayment, LogsTheOrderStringOnceBeforeTheServiceEvenWhenPayRaises) {
    for (const bool raises : {false, true}) {
        const PhoneRun run = runPhone({{{"device", {{"walletPayRaises", raises}}}}, walletOrder("o=\"1\"", "s/1")});
        const std::string order = orderString("o=\"1\"", "s%2F1");
        std::vector<json> trail;
        // Keeping both kinds of line in the order written lets one comparison check the sequence
        // and also that nothing more was logged.
        for (const auto& line : run.lines)
            if (line.contains("log") || line.contains("walletPay")) trail.push_back(line);
        std::vector<json> expected = {{{"log", orderLogLine(order)}}, {{"walletPay", {{"orderString", order}, {"scheme", kScheme}}}}};
        // The refusal is expected third, after the walletPay line, so a raising service has still
        // been handed the order.
        if (raises) expected.push_back({{"log", "the wallet-payment service cannot take payments now"}});
        EXPECT_EQ(trail, expected) << raises;
        EXPECT_EQ(run.count("script"), 0u);
    }
}

TEST(WalletPayment, ReportsTheStatusAsOneScriptCallPassingTheSameText) {
    struct Case {
        json result;
        std::string status;
    };
    // These are characters that could end or break a script string: quotes, a backslash, line
    // breaks, a control character and the two Unicode line separators. The \x01 stands before
    // another escape on purpose, since a following hex digit would be read as part of it.
    const std::string awkward = "a\"b\\c\nd\te\r\x01\u2028f\u2029g</script>";
    // A number is reported in its decimal form and a dictionary as its printed description,
    // indented by four spaces. A missing status and a null one both become (null).
    for (const Case& c : {Case{{{"resultStatus", "9000"}, {"memo", ""}}, "9000"}, Case{{{"resultStatus", awkward}}, awkward},
                          Case{{{"resultStatus", 4000}}, "4000"}, Case{{{"resultStatus", 12.5}}, "12.5"},
                          Case{{{"resultStatus", {{"code", 1}}}}, "{\n    code = 1;\n}"},
                          Case{{{"memo", "no status"}}, "(null)"}, Case{{{"resultStatus", nullptr}}, "(null)"}}) {
        const PhoneRun run = runPhone({walletOrder("o", "s"), {{"wallet", c.result}}});
        ASSERT_EQ(run.count("script"), 1u) << c.result;
        const std::string script = run.nth("script").get<std::string>();
        // Reading the status back out of the script proves that the text survives; the checks
        // after it look at the raw script, which must stay on one line.
        EXPECT_EQ(payResultStatus(script), c.status) << script;
        EXPECT_EQ(script.find_first_of("\n\r"), std::string::npos) << script;
        EXPECT_EQ(script.find("\u2028"), std::string::npos) << script;
        EXPECT_EQ(script.find("\u2029"), std::string::npos) << script;
        EXPECT_EQ(run.last("log"), script);
    }
    const PhoneRun plain = runPhone({walletOrder("o", "s"), {{"wallet", {{"resultStatus", "9000"}}}}});
    EXPECT_EQ(plain.nth("script"), "payResultDialog(\"9000\");");
}

TEST(WalletPayment, EachOfTwoPaymentsReachesTheServiceAndReportsOnceNeverAnsweringTheCommand) {
    // Three results arrive for two payments. 6001 goes to the first, 9000 to the second, and 4000
    // finds no payment waiting, which gives the single error line.
    const PhoneRun run = runPhone({walletOrder("first", "1"), walletOrder("second", "2"),
                                   {{"wallet", {{"resultStatus", "6001"}}}}, {{"wallet", {{"resultStatus", "9000"}}}},
                                   {{"wallet", {{"resultStatus", "4000"}}}}, wait(1)});
    ASSERT_EQ(run.count("walletPay"), 2u);
    EXPECT_EQ(run.nth("walletPay", 0)["orderString"], orderString("first", "1"));
    EXPECT_EQ(run.nth("walletPay", 1)["orderString"], orderString("second", "2"));
    ASSERT_EQ(run.count("script"), 2u);
    EXPECT_EQ(run.nth("script", 0), "payResultDialog(\"6001\");");
    EXPECT_EQ(run.nth("script", 1), "payResultDialog(\"9000\");");
    EXPECT_EQ(run.count("error"), 1u);
    EXPECT_EQ(run.count("result"), 0u);
}

TEST(WalletPayment, AnUnreadableOrderLogsOneLineAndStartsNothing) {
    struct Case {
        json args;
        const char* saying;
    };
    // The cases fail at successive steps: no text argument, text that does not parse, JSON that is
    // not an object, then a missing or mistyped key. 1e400 is beyond the largest double, about
    // 1.8e308, and such a number spoils the whole payload even under the unrelated key n.
    for (const Case& c : {Case{json::array(), "takes a text, not null"}, Case{{5}, "takes a text, not number"},
                          Case{{{{"order_info", "o"}}}, "takes a text, not object"}, Case{{"not json"}, "not valid JSON"},
                          Case{{"\"order\""}, "neither an object nor a list"}, Case{{"[1, 2]"}, "not a JSON object"},
                          Case{{"1e400"}, "not valid JSON"},
                          Case{{R"({"order_info": "o", "third_pary_sign": "s", "n": -1e999})"}, "not valid JSON"},
                          Case{{std::string(100000, '[') + std::string(100000, ']')}, "deeper than 512 levels"},
                          Case{{R"({"third_pary_sign": "s"})"}, "\"order_info\" is missing"},
                          Case{{R"({"order_info": 1, "third_pary_sign": "s"})"}, "\"order_info\" is missing or not a text"},
                          Case{{R"({"order_info": "o", "third_pary_sign": null})"}, "\"third_pary_sign\" is missing"}}) {
        // A good order follows the bad one in the same run. Exactly one walletPay line therefore
        // shows both that the bad order started nothing and that it did not block the next.
        const PhoneRun run = runPhone({recharge("QuickPay", c.args), walletOrder("o", "s"), {{"inspect", "app"}}});
        ASSERT_EQ(run.count("walletPay"), 1u) << c.args;
        EXPECT_EQ(run.nth("walletPay")["orderString"], orderString("o", "s")) << c.args;
        EXPECT_NE(run.nth("log").get<std::string>().find(c.saying), std::string::npos) << run.nth("log");
        EXPECT_EQ(run.nth("log", 1), orderLogLine(orderString("o", "s"))) << c.args;
        EXPECT_EQ(run.count("script") + run.count("result") + run.count("error"), 0u) << c.args;
        EXPECT_EQ(run.count("app"), 1u);
    }
}
