// The date wheel as a page and a user meet it through the phone's console.
#include <gtest/gtest.h>

#include <functional>

#include "support/PhoneRun.h"

using nlohmann::json;

namespace {
// 20:00 UTC on 17 December is already 18 December in Shanghai.
json device(const std::string& zone = "Asia/Shanghai", const std::string& calendar = "gregorian",
            const std::string& version = "7.1.2") {
    // Pinning the clock makes today a fixed answer; the zone, calendar and system version are the
    // parts that single tests vary.
    return {{"device",
             {{"now", "2026-12-17T20:00:00Z"}, {"timeZone", zone}, {"calendar", calendar}, {"systemVersion", version}}}};
}

// args goes out unchanged as the page's whole argument array. The date text belongs in slot 1, so
// slot 0 is filled with null.
json askDate(const json& args, const std::string& callbackId = "date") {
    return {{"page", {{"service", "Dialog"}, {"action", "showDatePicker"}, {"args", args}, {"callbackId", callbackId}}}};
}

json tap(const std::string& title) { return {{"tap", {{"title", title}}}}; }

// Every UIDatePickView in the view tree, back to front.
std::vector<json> overlays(const json& tree) {
    // A node is stored before its children and siblings keep their subview order, so the last
    // entry is the overlay in front. Nodes need both "class" and "subviews", because operator[] on
    // a const json does not add a missing key.
    std::vector<json> found;
    // The lambda calls itself, which needs a named std::function captured by reference; an auto
    // variable could not be used in its own initializer.
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node["class"] == "UIDatePickView") found.push_back(node);
        for (const auto& sub : node["subviews"]) walk(sub);
    };
    walk(tree);
    return found;
}
}  // namespace

// The leap day must come back as it went in. Comparing the dumped text also pins the exact set of
// keys, so an additional field in the message would fail the test.
TEST(DateWheel, ConfirmWithoutTurningAnswersTheGivenDay) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-02-29"}), tap("确定")});
    ASSERT_EQ(run.count("result"), 1u);
    const json result = run.nth("result");
    EXPECT_EQ(result["callbackId"], "date");
    EXPECT_EQ(result["status"], 1);
    EXPECT_FALSE(result["keepCallback"]);
    EXPECT_EQ(result["message"].dump(), R"({"code":0,"value":"2020-02-29"})");
}

// The parameter is the whole argument array, not just the date, so that missing arguments can be
// tested as well.
class UnreadableDate : public testing::TestWithParam<json> {};

TEST_P(UnreadableDate, StartsTheWheelToday) {
    const PhoneRun run = runPhone({device(), askDate(GetParam()), tap("确定")});
    EXPECT_EQ(run.nth("result")["message"], json({{"code", 0}, {"value", "2026-12-18"}}));
}

// In order: empty text, wrong separators, a day that does not exist (February 2020 ends on the
// 29th), no second argument, no arguments, and a number in place of text.
INSTANTIATE_TEST_SUITE_P(Arguments, UnreadableDate,
                         testing::Values(json{nullptr, ""}, json{nullptr, "2020/02/29"}, json{nullptr, "2020-02-30"},
                                         json{nullptr}, json::array(), json{nullptr, 20200229}));

TEST(DateWheel, TodayFollowsTheDeviceTimeZoneAndCalendar) {
    struct Case {
        const char* zone;
        const char* calendar;
        const char* today;
    };
    // 20:00 UTC is noon on the 17th in Los Angeles, still the same day. The Buddhist year runs 543
    // ahead, so 2026 becomes 2569 while month and day stay as in Shanghai.
    for (const Case& c : {Case{"UTC", "gregorian", "2026-12-17"}, Case{"America/Los_Angeles", "gregorian", "2026-12-17"},
                          Case{"Asia/Shanghai", "buddhist", "2569-12-18"}}) {
        const PhoneRun run = runPhone({device(c.zone, c.calendar), askDate({nullptr, ""}), tap("确定")});
        EXPECT_EQ(run.nth("result")["message"]["value"], c.today) << c.zone << " " << c.calendar;
    }
}

// Buddhist 2563 is Gregorian 2020, a leap year, so 29 February exists. Read as a Gregorian year,
// 2563 has no such day and the answer could not be this date.
TEST(DateWheel, ReadsAndWritesTheDateInTheDeviceCalendar) {
    const PhoneRun run = runPhone({device("Asia/Shanghai", "buddhist"), askDate({nullptr, "2563-02-29"}), tap("确定")});
    EXPECT_EQ(run.nth("result")["message"]["value"], "2563-02-29");
}

// The upper limit is checked on both ways in: a start date from the page and a later turn by the
// user. The second wheel starts in 2020 and must land on the limit, 2026-12-18, not stay where it
// was.
TEST(DateWheel, NeverGoesPastTheMomentItWasBuilt) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2027-03-01"}, "future"), tap("确定"),
                                   askDate({nullptr, "2020-02-29"}, "turned"), {{"turn", {{"date", "2031-05-05"}}}},
                                   tap("确定")});
    EXPECT_EQ(run.nth("result", 0)["message"]["value"], "2026-12-18");
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], "2026-12-18");
}

// The target day lies before the limit of 2026-12-18, so it must arrive unchanged.
TEST(DateWheel, TurningChangesTheAnswer) {
    const PhoneRun run =
        runPhone({device(), askDate({nullptr, "2020-02-29"}), {{"turn", {{"date", "2021-07-04"}}}}, tap("确定")});
    EXPECT_EQ(run.nth("result")["message"]["value"], "2021-07-04");
}

// Cancelling still answers with status 1, the same as a confirm; a page can tell the two apart
// only by the code in the message. The dump proves that no value is sent along.
TEST(DateWheel, CancelAnswersCodeOneAlone) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-02-29"}), tap("取消")});
    EXPECT_EQ(run.nth("result")["message"].dump(), R"({"code":1})");
    EXPECT_EQ(run.nth("result")["status"], 1);
}

// The frames stack up from the bottom of a 568 point screen: the wheel starts at 568 - 216 = 352
// and the toolbar right above it at 352 - 44 = 308.
TEST(DateWheel, ShowsWheelAndToolbarInTheKeyboardArea) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-02-29"}), {{"inspect", "keyboard"}}});
    const json keyboard = run.last("keyboard");
    EXPECT_EQ(keyboard["inputView"]["class"], "UIDatePicker");
    EXPECT_EQ(keyboard["inputView"]["frame"], json({0, 352, 320, 216}));
    EXPECT_EQ(keyboard["inputView"]["mode"], 1);
    EXPECT_EQ(keyboard["inputView"]["locale"], "zh_Hans");
    EXPECT_EQ(keyboard["inputView"]["date"]["day"], "2020-02-29");
    EXPECT_EQ(keyboard["inputView"]["maximumDate"]["day"], "2026-12-18");
    EXPECT_EQ(keyboard["accessoryView"]["class"], "UIToolbar");
    EXPECT_EQ(keyboard["accessoryView"]["frame"], json({0, 308, 320, 44}));
    const json items = keyboard["accessoryView"]["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["title"], "取消");
    EXPECT_EQ(items[0]["style"], 1);
    EXPECT_EQ(items[1]["systemItem"], 5);
    EXPECT_EQ(items[2]["title"], "确定");
}

TEST(DateWheel, ToolbarTurnsWhiteFromSeven) {
    // 7.0 is the first version with the white bar, and 6.1 must report no colour at all, which is
    // null here. Each version gets a phone of its own.
    for (const auto& [version, background] :
         {std::pair{"6.1", json()}, std::pair{"7.0", json({1, 1, 1, 1})}, std::pair{"8.4.1", json({1, 1, 1, 1})}}) {
        const PhoneRun run =
            runPhone({device("Asia/Shanghai", "gregorian", version), askDate({nullptr, ""}), {{"inspect", "keyboard"}}});
        EXPECT_EQ(run.last("keyboard")["accessoryView"]["backgroundColor"], background) << version;
    }
}

TEST(DateWheel, DimsTheWholeScreenAtTwentyPercent) {
    const PhoneRun run = runPhone({{{"device", {{"screen", {375, 667}}}}}, askDate({nullptr, ""}), {{"inspect", "views"}}});
    const auto found = overlays(run.last("views"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["frame"], json({0, 0, 375, 667}));
    // The mask has no background colour itself; the dimming is a sublayer of the full screen size.
    // Its text field has an empty frame and shows nothing, but it holds the keyboard area in which
    // the wheel appears.
    const json mask = found[0]["subviews"][0];
    EXPECT_EQ(mask["class"], "MaskView");
    EXPECT_EQ(mask["backgroundColor"], json());
    EXPECT_EQ(mask["sublayers"], json({{{"frame", {0, 0, 375, 667}}, {"backgroundColor", {0, 0, 0, 0.2}}}}));
    EXPECT_EQ(mask["subviews"][0]["class"], "UITextField");
    EXPECT_EQ(mask["subviews"][0]["frame"], json({0, 0, 0, 0}));
}

// The point at y 100 is well above the toolbar, which starts at 308. The five second wait at the
// end would let a late answer show up. The overlay is only hidden and remains in the view tree, so
// it is still found.
TEST(DateWheel, TapOnTheDimmedAreaHidesWithoutAnswer) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-02-29"}), {{"tap", {{"point", {160, 100}}}}},
                                   {{"inspect", "views"}}, {{"inspect", "keyboard"}}, {{"wait", 5}}});
    EXPECT_EQ(run.count("result"), 0u);
    const auto found = overlays(run.last("views"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]["hidden"]);
    EXPECT_TRUE(run.last("keyboard").is_null());
}

// The first overlay stays in the tree after its cancel and must not catch the second confirm.
// Result 0 is the cancel, so result 1 has to carry the second callback.
TEST(DateWheel, HiddenOverlayLetsTouchesThrough) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, ""}, "first"), tap("取消"),
                                   askDate({nullptr, "2020-02-29"}, "second"), tap("确定")});
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 1)["callbackId"], "second");
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], "2020-02-29");
}

// The confirm reaches the front overlay alone. The older one stays visible behind it and is then
// closed through its dimmed area, which sends nothing, so one result is all that the run may
// contain.
TEST(DateWheel, SecondRequestAnswersFromTheFrontAndTheFirstNeverReturns) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-01-01"}, "first"),
                                   askDate({nullptr, "2021-01-01"}, "second"), tap("确定"), {{"inspect", "views"}},
                                   {{"inspect", "keyboard"}}, {{"tap", {{"point", {160, 100}}}}}, {{"inspect", "views"}}});
    ASSERT_EQ(run.count("result"), 1u);
    EXPECT_EQ(run.nth("result")["callbackId"], "second");
    EXPECT_EQ(run.nth("result")["message"]["value"], "2021-01-01");

    // Index 0 is the overlay at the back, from the first request; index 1 is the one just
    // confirmed.
    const auto afterConfirm = overlays(run.nth("views", 0));
    ASSERT_EQ(afterConfirm.size(), 2u);
    EXPECT_FALSE(afterConfirm[0]["hidden"]);
    EXPECT_TRUE(afterConfirm[1]["hidden"]);
    // Closing the front wheel does not bring the older one back to the keyboard area, so the first
    // overlay has no toolbar left to answer with.
    EXPECT_TRUE(run.last("keyboard").is_null());

    const auto afterTap = overlays(run.nth("views", 1));
    EXPECT_TRUE(afterTap[0]["hidden"]);
}

// The overlay outlives the page that opened it and keeps the callback id it was given. Two loaded
// events are expected: the start page and the reload.
TEST(DateWheel, AnswersTheOldCallbackAfterAReload) {
    const PhoneRun run = runPhone({device(), askDate({nullptr, "2020-02-29"}, "before"), {{"reload", json::object()}},
                                   tap("确定")});
    EXPECT_EQ(run.count("loaded"), 2u);
    EXPECT_EQ(run.nth("result")["callbackId"], "before");
}
