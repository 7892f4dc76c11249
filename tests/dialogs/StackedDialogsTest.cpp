// Dialogs opened over one another, of any kind, through the phone's console.
#include <gtest/gtest.h>

#include "DialogEvents.h"
#include "support/PhoneRun.h"

using nlohmann::json;
using namespace dialogs;

namespace {
// The callback id doubles as the item's value or the initial text, so an answer's content reveals
// which overlay it came from.
json ask(const std::string& kind, const std::string& callbackId) {
    if (kind == "list") return askChoice({nullptr, 0, {{{"value", callbackId}}}}, callbackId);
    return askText({"标题", "", callbackId}, callbackId);
}
}  // namespace

TEST(StackedDialogs, EachAnswersItsOwnCommandNewestFirst) {
    // Both kinds are stacked on themselves and on each other, in either order.
    for (const auto& [older, newer] : {std::pair{"list", "list"}, std::pair{"text", "text"}, std::pair{"list", "text"},
                                       std::pair{"text", "list"}}) {
        // The settle between the two confirms matters: the newer dialog has to finish closing
        // before the same button title can reach the older one.
        const PhoneRun run = runPhone({ask(older, "first"), ask(newer, "second"), settle(), tap("确定"), settle(),
                                       tap("确定"), settle()});
        SCOPED_TRACE(std::string(older) + " under " + newer);
        ASSERT_EQ(run.count("result"), 2u);
        EXPECT_EQ(run.nth("result", 0)["callbackId"], "second");
        EXPECT_EQ(run.nth("result", 1)["callbackId"], "first");
        EXPECT_EQ(run.nth("result", 0)["message"]["code"], 0);
        EXPECT_EQ(run.nth("result", 1)["message"]["code"], 0);
        // Each answer carries its own overlay's item or text.
        EXPECT_NE(run.nth("result", 0)["message"].dump().find("second"), std::string::npos);
        // A matching callback id alone would not show that the content belongs to the same dialog,
        // so the text is searched as well.
        EXPECT_NE(run.nth("result", 1)["message"].dump().find("first"), std::string::npos);
    }
}
