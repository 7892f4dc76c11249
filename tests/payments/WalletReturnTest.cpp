// The wallet app's return to the app by URL, as the system delivers it through the console.
#include <gtest/gtest.h>

#include "PaymentConsole.h"

using nlohmann::json;

namespace {
// {"resultStatus": "<status>"}, percent-escaped, as the wallet app puts it in the query.
const std::string kResult9000 = "?%7B%22resultStatus%22%3A%229000%22%7D";

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// Without a source the key is left out of the request, not sent as null, so the two situations
// stay distinct.
json openURL(const std::string& url, const std::optional<std::string>& source = std::nullopt) {
    json request = {{"url", url}};
    if (source) request["sourceApplication"] = *source;
    return {{"openURL", request}};
}
}  // namespace

TEST(WalletReturn, OnlyTheTwoHostsAreHandedOverWhateverTheSchemeAndSource) {
    struct Case {
        std::string url;
        std::size_t reports;
    };
    // The host is matched with its case, and the slash after it is optional. The last two URLs
    // have no host to match: one lacks the double slash, and in the other the host is empty and
    // safepay is only the path.
    for (const Case& c : {Case{"tolvanealipayforeastharbor://safepay/" + kResult9000, 1},
                          Case{"someotherapp://safepay/" + kResult9000, 1},
                          Case{"tolvanealipayforeastharbor://safepay" + kResult9000, 1},
                          Case{"tolvanealipayforeastharbor://platformapi/" + kResult9000, 1},
                          Case{"tolvanealipayforeastharbor://SafePay/" + kResult9000, 0},
                          Case{"tolvanealipayforeastharbor://PLATFORMAPI/" + kResult9000, 0},
                          Case{"tolvanealipayforeastharbor://pay/" + kResult9000, 0},
                          Case{"tolvanealipayforeastharbor:safepay" + kResult9000, 0},
                          Case{"tolvanealipayforeastharbor:///safepay/" + kResult9000, 0}}) {
        for (const auto& source : {std::optional<std::string>(), std::optional<std::string>("com.alipay.iphoneclient"),
                                   std::optional<std::string>("com.example.other")}) {
            // A fresh phone for each URL and source keeps reports from one combination out of the
            // counts of the next.
            const PhoneRun run = runPhone({walletOrder("o", "s"), openURL(c.url, source)});
            // The answer is true even for the URLs that lead to no report, so it does not tell
            // whether the host matched.
            EXPECT_EQ(run.nth("openedURL")["answer"], true) << c.url;
            ASSERT_EQ(run.count("script"), c.reports) << c.url;
            EXPECT_EQ(reportLogCount(run), c.reports) << c.url;
            if (c.reports) {
                EXPECT_EQ(run.nth("script"), "payResultDialog(\"9000\");") << c.url;
            }
        }
    }
}

TEST(WalletReturn, APaymentReturnTakesThePlaceOfTheOldestPayment) {
    const PhoneRun run = runPhone({walletOrder("first", "1"), walletOrder("second", "2"),
                                   openURL("tolvanealipayforeastharbor://safepay/?%7B%22resultStatus%22%3A%226001%22%7D"),
                                   {{"wallet", {{"resultStatus", "9000"}}}}, {{"wallet", {{"resultStatus", "4000"}}}}});
    // The URL brings 6001 and settles the first payment, so the 9000 that follows belongs to the
    // second. By the time 4000 arrives both are settled, and it ends as the one error.
    ASSERT_EQ(run.count("script"), 2u);
    EXPECT_EQ(run.nth("script", 0), "payResultDialog(\"6001\");");
    EXPECT_EQ(run.nth("script", 1), "payResultDialog(\"9000\");");
    EXPECT_EQ(run.count("error"), 1u);
}

TEST(WalletReturn, AnAuthorisationReturnLeavesThePaymentUnderWay) {
    const PhoneRun run = runPhone({walletOrder("o", "s"),
                                   openURL("tolvanealipayforeastharbor://platformapi/?%7B%22resultStatus%22%3A%22200%22%7D"),
                                   {{"wallet", {{"resultStatus", "9000"}}}}});
    ASSERT_EQ(run.count("script"), 2u);
    EXPECT_EQ(run.nth("script", 0), "payResultDialog(\"200\");");
    EXPECT_EQ(run.nth("script", 1), "payResultDialog(\"9000\");");
    // An error here would mean that the platformapi return had used up the payment, as a safepay
    // return does, leaving 9000 with nothing to settle.
    EXPECT_EQ(run.count("error"), 0u);
}

TEST(WalletReturn, AQueryWithoutAReadableStatusReportsNull) {
    // The queries range from none at all, through unescaped text, a cut object and a bare JSON
    // string, to an object without the status. The last three hold a byte that is not valid UTF-8,
    // a number too large for a double, and lists nested 100000 deep.
    for (const std::string& query : std::vector<std::string>{"", "?", "?resultStatus=9000", "?%7B%22resultStatus%22", "?%22text%22",
                                    "?%7B%22memo%22%3A%22x%22%7D", "?%7B%22resultStatus%22%3A%22%FF%22%7D",
                                    "?%7B%22resultStatus%22%3A1e400%7D",
                                    "?%7B%22resultStatus%22%3A" + repeated("%5B", 100000) + repeated("%5D", 100000) + "%7D"}) {
        // No payment is started first, so a safepay return is reported even when none is under
        // way.
        const PhoneRun run = runPhone({openURL("tolvanealipayforeastharbor://safepay/" + query)});
        EXPECT_EQ(run.nth("openedURL")["answer"], true) << query;
        ASSERT_EQ(run.count("script"), 1u) << query;
        EXPECT_EQ(run.nth("script"), "payResultDialog(\"(null)\");") << query;
    }
}

TEST(WalletReturn, ANumberStatusInTheURLGivesItsDecimalForm) {
    // The status is unquoted here and so is a JSON number, yet the page gets the same text as for
    // the quoted form.
    const PhoneRun run = runPhone({openURL("tolvanealipayforeastharbor://safepay/?%7B%22resultStatus%22%3A9000%7D")});
    EXPECT_EQ(run.nth("script"), "payResultDialog(\"9000\");");
}
