// The list picker as a page and a user meet it through the phone's console.
#include <gtest/gtest.h>

#include "DialogEvents.h"
#include "support/PhoneRun.h"

using nlohmann::json;
using namespace dialogs;

namespace {
// The ids 10 to 12 differ from the rows 0 to 2, so a row number in an answer cannot be confused
// with the page's own data.
const json kThree = json::array({{{"value", "甲"}, {"id", 10}}, {{"value", "乙"}, {"id", 11}}, {{"value", "丙"}, {"id", 12}}});

// inspection counts the view inspections of the run from 0, in event order. When no overlay is
// found, the expectation records the failure and null is returned, so the empty vector is never
// indexed.
json onlyOverlay(const PhoneRun& run, std::size_t inspection) {
    const auto found = nodesOf(run.nth("views", inspection), "UIDataPickView");
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? json() : found[0];
}

// These lookups rely on subview order: the overlay holds the mask at 0 and the panel at 1, and the
// panel holds the toolbar at 0 and the wheel at 1. A change in the order of adding views breaks
// them all.
json panelOf(const json& overlay) { return overlay["subviews"][1]; }
json wheelOf(const json& overlay) { return panelOf(overlay)["subviews"][1]; }
json column(const json& overlay) { return wheelOf(overlay)["components"][0]; }
}  // namespace

// The four inspections catch the panel sliding in, at rest, sliding out and gone. They are read
// back below as 0 to 3, so an inspection added in between shifts the later numbers.
TEST(ListPicker, PanelSlidesUpOverTheDimAndBackDownBeforeHiding) {
    struct Case {
        int width, height;
        double rest;
    };
    // The panel is 260 high, 44 for the toolbar and 216 for the wheel, and rests on the bottom
    // edge: 568 - 260 = 308, 667 - 260 = 407, 736 - 260 = 476.
    for (const Case& c : {Case{320, 568, 308}, Case{375, 667, 407}, Case{414, 736, 476}}) {
        const PhoneRun run = runPhone({screen(c.width, c.height), askChoice({nullptr, 0, kThree}), inspectViews(),
                                       settle(), inspectViews(), tap("取消"), inspectViews(), settle(), inspectViews()});
        const double w = c.width, h = c.height;
        SCOPED_TRACE(c.width);

        const json appearing = onlyOverlay(run, 0);
        EXPECT_EQ(appearing["frame"], json({0, 0, w, h}));
        EXPECT_EQ(appearing["subviews"][0]["class"], "MaskView");
        EXPECT_EQ(appearing["subviews"][0]["gestureRecognizers"][0]["taps"], 1);
        // During an animation the frame already holds the final position, and the start is found
        // under "animation". Here the slide starts at y = h, just below the screen.
        const json sliding = panelOf(appearing);
        EXPECT_TRUE(sliding["animating"]);
        EXPECT_EQ(sliding["animation"]["fromFrame"], json({0, h, w, 260}));
        EXPECT_EQ(sliding["animation"]["duration"], 0.3);
        EXPECT_EQ(sliding["frame"], json({0, c.rest, w, 260}));

        const json open = onlyOverlay(run, 1);
        const json panel = panelOf(open);
        EXPECT_FALSE(panel["animating"]);
        EXPECT_EQ(panel["frame"], json({0, c.rest, w, 260}));
        EXPECT_EQ(panel["backgroundColor"], json());
        EXPECT_EQ(panel["subviews"][0]["class"], "UIToolbar");
        EXPECT_EQ(panel["subviews"][0]["frame"], json({0, 0, w, 44}));
        EXPECT_EQ(panel["subviews"][0]["backgroundColor"], json({1, 1, 1, 1}));
        EXPECT_EQ(wheelOf(open)["class"], "UIPickerView");
        EXPECT_EQ(wheelOf(open)["frame"], json({0, 44, w, 216}));
        EXPECT_EQ(wheelOf(open)["backgroundColor"], json({1, 1, 1, 1}));

        // The overlay must stay visible until the slide is over; hiding it at once would cut the
        // animation off.
        const json closing = onlyOverlay(run, 2);
        EXPECT_FALSE(closing["hidden"]);
        EXPECT_TRUE(panelOf(closing)["animating"]);
        EXPECT_EQ(panelOf(closing)["frame"], json({0, h, w, 260}));

        const json closed = onlyOverlay(run, 3);
        EXPECT_TRUE(closed["hidden"]);
        EXPECT_FALSE(panelOf(closed)["animating"]);
    }
}

TEST(ListPicker, ToolbarIsTheDateWheelsWithItsOwnConfirm) {
    const PhoneRun run = runPhone({askChoice({nullptr, 0, kThree}), inspectViews()});
    const json items = panelOf(onlyOverlay(run, 0))["subviews"][0]["items"];
    ASSERT_EQ(items.size(), 3u);
    // Whole items are compared, so the action names count too. Cancel and confirm are told apart
    // by their selectors, cancelSelect and selectData.
    EXPECT_EQ(items[0], json({{"title", "取消"}, {"style", 1}, {"action", "cancelSelect"}}));
    EXPECT_EQ(items[1]["systemItem"], 5);
    EXPECT_EQ(items[2], json({{"title", "确定"}, {"style", 1}, {"action", "selectData"}}));
}

TEST(ListPicker, OneRowPerItemInListOrder) {
    // Argument 0 is not read, whatever it holds.
    const PhoneRun run = runPhone({askChoice({{{"title", "科室"}}, 0, kThree}), settle(), inspectViews()});
    const json wheel = wheelOf(onlyOverlay(run, 0));
    ASSERT_EQ(wheel["components"].size(), 1u);
    EXPECT_EQ(column(onlyOverlay(run, 0))["rows"], json({"甲", "乙", "丙"}));
}

class StartRow : public testing::TestWithParam<std::pair<json, int>> {};

TEST_P(StartRow, OpensOnTheRowThePageAsked) {
    const auto& [row, expected] = GetParam();
    const PhoneRun run = runPhone({askChoice({nullptr, row, kThree}), settle(), inspectViews()});
    EXPECT_EQ(column(onlyOverlay(run, 0))["selectedRow"], expected) << row.dump();
}

// A row outside the list starts on the nearest end row.
INSTANTIATE_TEST_SUITE_P(
    IntValue, StartRow,
    testing::Values(std::pair{json(2), 2}, std::pair{json("2"), 2}, std::pair{json(1.9), 1}, std::pair{json("1.9"), 1},
                    std::pair{json(" 2abc"), 2}, std::pair{json("abc"), 0}, std::pair{json(nullptr), 0},
                    std::pair{json(-1), 0}, std::pair{json("-7"), 0}, std::pair{json(3), 2},
                    std::pair{json(4294967298.0), 2}, std::pair{json(-1.9), 0}, std::pair{json({2}), 0}));

TEST(ListPicker, ConfirmAnswersTheItemWithItsRow) {
    // The second item has extra fields that must survive. The third brings an "index" of its own,
    // which the row number replaces in the answer.
    const json list = {{{"value", "甲"}}, {{"value", "乙"}, {"id", 11}, {"tags", {"a"}}}, {{"value", "丙"}, {"index", "x"}}};
    // The first picker reaches its row by turning, the second by opening on it, so both sources of
    // the selected row are covered.
    const PhoneRun run = runPhone({askChoice({nullptr, 0, list}, "one"), settle(), {{"turn", {{"row", 1}}}}, tap("确定"),
                                   askChoice({nullptr, 2, list}, "own"), settle(), tap("确定")});
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 0)["status"], 1);
    EXPECT_EQ(run.nth("result", 0)["message"].dump(),
              R"({"code":0,"value":{"id":11,"index":1,"tags":["a"],"value":"乙"}})");
    EXPECT_EQ(run.nth("result", 1)["message"].dump(), R"({"code":0,"value":{"index":2,"value":"丙"}})");
}

// Row 1 is selected at the time of the cancel, yet no value may be sent.
TEST(ListPicker, CancelAnswersCodeOneAlone) {
    const PhoneRun run = runPhone({askChoice({nullptr, 1, kThree}), settle(), tap("取消")});
    ASSERT_EQ(run.count("result"), 1u);
    EXPECT_EQ(run.nth("result")["status"], 1);
    EXPECT_EQ(run.nth("result")["message"].dump(), R"({"code":1})");
}

TEST(ListPicker, DimAreaClosesWithoutAnswer) {
    // The tap at y 100 lies above the panel. The first inspection sees it sliding out, the second
    // sees the overlay hidden, and the wait leaves time for an unwanted answer.
    const PhoneRun run = runPhone({askChoice({nullptr, 1, kThree}), settle(), tapAt(160, 100), inspectViews(), settle(),
                                   inspectViews(), wait(5)});
    EXPECT_EQ(run.count("result"), 0u);
    EXPECT_TRUE(panelOf(onlyOverlay(run, 0))["animating"]);
    EXPECT_TRUE(onlyOverlay(run, 1)["hidden"]);
}

TEST(ListPicker, TapsOnTheSlidingPanelDoNothing) {
    // The first confirm and the turn to row 2 arrive while the panel slides in and are ignored, so
    // the answer has index 0. After settling, one confirm counts; the second confirm and the
    // cancel fall into the slide out. None of them may be reported as an error.
    const PhoneRun run = runPhone({askChoice({nullptr, 0, kThree}), tap("确定"), {{"turn", {{"row", 2}}}}, settle(),
                                   tap("确定"), tap("确定"), tap("取消"), settle(), inspectViews()});
    ASSERT_EQ(run.count("result"), 1u);
    EXPECT_EQ(run.nth("result")["message"]["value"]["index"], 0);
    EXPECT_EQ(run.count("error"), 0u);
    EXPECT_TRUE(onlyOverlay(run, 0)["hidden"]);
}

// The confirm has already answered when the dimmed area is touched. That tap must neither send a
// second result nor keep the overlay from being hidden.
TEST(ListPicker, DimTapWhileSlidingOutAnswersNothingMore) {
    const PhoneRun run = runPhone({askChoice({nullptr, 0, kThree}), settle(), tap("确定"), tapAt(160, 100), settle(),
                                   inspectViews()});
    EXPECT_EQ(run.count("result"), 1u);
    EXPECT_TRUE(onlyOverlay(run, 0)["hidden"]);
}

TEST(ListPicker, ListThatIsNotAListShowsAnEmptyWheelAndConfirmCancels) {
    // The list argument is missing, a string, a single object instead of an array, null, an empty
    // array, or absent with all other arguments.
    for (const json& args : {json{nullptr, 0}, json{nullptr, 0, "甲乙"}, json{nullptr, 0, {{"value", "甲"}}},
                             json{nullptr, 0, nullptr}, json{nullptr, 0, json::array()}, json::array()}) {
        const PhoneRun run = runPhone({askChoice(args), settle(), inspectViews(), tap("确定"), settle(), inspectViews()});
        SCOPED_TRACE(args.dump());
        EXPECT_EQ(column(onlyOverlay(run, 0))["rows"], json::array());
        // An empty wheel reports -1 as its selected row. With no item to send, confirm gives the
        // same answer as cancel, code 1 without a value.
        EXPECT_EQ(column(onlyOverlay(run, 0))["selectedRow"], -1);
        EXPECT_EQ(run.nth("result")["message"].dump(), R"({"code":1})");
        EXPECT_TRUE(onlyOverlay(run, 1)["hidden"]);
    }
}

TEST(ListPicker, OddEntriesShowTheirTextOrAnEmptyRow) {
    // Only an object's "value" is shown, so the bare string and the bare number give empty rows
    // just as null does. The numbers 42 and 2.5 appear as text.
    const json list = {"甲", 7, nullptr, {{"id", 1}}, {{"value", 42}}, {{"value", 2.5}}, {{"value", nullptr}}};
    const PhoneRun run = runPhone({askChoice({nullptr, 0, list}, "bare"), settle(), inspectViews(),
                                   {{"turn", {{"row", 0}}}}, tap("确定"), askChoice({nullptr, 3, list}, "keyed"), settle(),
                                   tap("确定")});
    EXPECT_EQ(column(onlyOverlay(run, 0))["rows"], json({"", "", "", "", "42", "2.5", ""}));
    // An entry that is not an object is answered as a new object holding only its row. An object
    // without "value" keeps its fields and gains the row, here id 1 and index 3.
    EXPECT_EQ(run.nth("result", 0)["message"].dump(), R"({"code":0,"value":{"index":0}})");
    EXPECT_EQ(run.nth("result", 1)["message"].dump(), R"({"code":0,"value":{"id":1,"index":3}})");
}

TEST(ListPicker, TurnNeedsAWheelAndARowOnIt) {
    const PhoneRun none = runPhone({{{"turn", {{"row", 0}}}}});
    EXPECT_EQ(none.count("error"), 1u);
    // The turn event is strict where the page's start row is lenient: 3 and -1 are outside the
    // three rows, 1.5 is no whole row, and the text "1" is no number. Each gives one error and
    // leaves the wheel on row 1, as the confirm shows.
    for (const json& row : {json(3), json(-1), json(1.5), json("1")}) {
        const PhoneRun run = runPhone({askChoice({nullptr, 1, kThree}), settle(), {{"turn", {{"row", row}}}}, tap("确定")});
        EXPECT_EQ(run.count("error"), 1u) << row.dump();
        EXPECT_EQ(run.nth("result")["message"]["value"]["index"], 1) << row.dump();
    }
}
