// What the console does with input it cannot use, and with commands the shell cannot serve.
#include <gtest/gtest.h>

#include "support/PhoneRun.h"

using nlohmann::json;

TEST(Console, ReportsBadInputAndKeepsRunning) {
    const PhoneRun run = runPhoneLines({
        "# a comment",
        "",
        "not json",
        R"({"shake": {}})",
        R"({"wait": "soon"})",
        R"({"page": {"service": 3}})",
        R"({"launch": {}, "wait": 1})",
        R"({"inspect": "app"})",
    });
    EXPECT_EQ(run.count("error"), 5u);
    EXPECT_EQ(run.count("app"), 1u);
}

TEST(Console, DeviceIsSetBeforeLaunchOnly) {
    const PhoneRun run = runPhone({{{"launch", json::object()}}, {{"device", {{"systemVersion", "6.1"}}}}, {{"inspect", "app"}}});
    EXPECT_EQ(run.count("error"), 1u);
    EXPECT_EQ(run.last("app")["statusBarStyle"], 1);
}

TEST(Shell, AnswersUnknownServicesAndActionsWithError) {
    const PhoneRun run = runPhone({
        {{"page", {{"service", "Nothing"}, {"action", "showDatePicker"}, {"callbackId", "a"}}}},
        {{"page", {{"service", "Dialog"}, {"action", "explode"}, {"callbackId", "b"}}}},
        {{"inspect", "views"}},
    });
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 0)["callbackId"], "a");
    EXPECT_EQ(run.nth("result", 0)["status"], 9);
    EXPECT_EQ(run.nth("result", 1)["callbackId"], "b");
    EXPECT_EQ(run.nth("result", 1)["status"], 9);
}
