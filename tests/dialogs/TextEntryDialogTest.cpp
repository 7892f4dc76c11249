// The text entry dialog as a page and a user meet it through the phone's console.
#include <gtest/gtest.h>

#include "DialogEvents.h"
#include "support/PhoneRun.h"

using nlohmann::json;
using namespace dialogs;

namespace {
// Returns a list because a closed dialog leaves the view tree, and several tests need to see that
// none is left.
std::vector<json> dialogsIn(const PhoneRun& run, std::size_t inspection) {
    return nodesOf(run.nth("views", inspection), "UIEditView");
}

json onlyDialog(const PhoneRun& run, std::size_t inspection) {
    const auto found = dialogsIn(run, inspection);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? json() : found[0];
}

// Subview 1 of the dialog is the panel, after the mask. Inside the panel the parts are 0 title, 1
// field, 2 cancel and 3 confirm; the tests depend on this order.
json panelOf(const json& dialog) { return dialog["subviews"][1]; }
json part(const json& dialog, std::size_t index) { return panelOf(dialog)["subviews"][index]; }
// Builds the complete layer description, so that one comparison covers width, colour and radius
// together.
json layer(const json& border, const json& color, double radius) {
    return {{"borderWidth", border}, {"borderColor", color}, {"cornerRadius", radius}};
}
}  // namespace

TEST(TextEntryDialog, PanelAndButtonsFollowTheScreen) {
    struct Case {
        int width, height;
        double panelY, button, confirmX;
    };
    // The panel is w - 40 wide. Two buttons share it with margins of 10 and a gap of 12, so each
    // is (w - 72) / 2 wide, rounded down: 375 gives 151.5, thus 151. Confirm starts at 10 + 151 +
    // 12 = 173. The panel sits at 60 on the 480 point screen and at 100 on the taller ones.
    for (const Case& c : {Case{320, 480, 60, 124, 146}, Case{320, 568, 100, 124, 146}, Case{375, 667, 100, 151, 173},
                          Case{414, 736, 100, 171, 193}}) {
        const PhoneRun run = runPhone({screen(c.width, c.height), askText({"标题", "", ""}), inspectViews()});
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const json dialog = onlyDialog(run, 0);
        const double w = c.width;
        EXPECT_EQ(dialog["frame"], json({0, 0, w, c.height}));
        EXPECT_EQ(panelOf(dialog)["frame"], json({20, c.panelY, w - 40, 165}));
        EXPECT_EQ(part(dialog, 0)["frame"], json({0, 16, w - 40, 16}));
        EXPECT_EQ(part(dialog, 1)["frame"], json({10, 56, w - 60, 38}));
        EXPECT_EQ(part(dialog, 2)["frame"], json({10, 116, c.button, 35}));
        EXPECT_EQ(part(dialog, 3)["frame"], json({c.confirmX, 116, c.button, 35}));
    }
}

TEST(TextEntryDialog, ColoursAndBorders) {
    const PhoneRun run = runPhone({askText({"请输入姓名", "name", "张三"}), inspectViews()});
    const json dialog = onlyDialog(run, 0);
    // The dialog has no background colour of its own; the dimming comes from the mask's sublayer,
    // as it does for the date wheel.
    EXPECT_EQ(dialog["backgroundColor"], json());
    EXPECT_EQ(dialog["subviews"][0]["class"], "MaskView");
    EXPECT_EQ(dialog["subviews"][0]["sublayers"][0]["backgroundColor"], json({0, 0, 0, 0.2}));

    const json panel = panelOf(dialog);
    EXPECT_EQ(panel["backgroundColor"], grey(247));
    EXPECT_EQ(panel["layer"]["cornerRadius"], 4);

    const json title = part(dialog, 0);
    EXPECT_EQ(title["class"], "UILabel");
    EXPECT_EQ(title["text"], "请输入姓名");
    EXPECT_EQ(title["backgroundColor"], json({0, 0, 0, 0}));
    EXPECT_EQ(title["textAlignment"], 1);
    EXPECT_EQ(title["fontSize"], 14);
    EXPECT_EQ(title["textColor"], json({0, 0, 0, 1}));
    EXPECT_EQ(title["numberOfLines"], 1);

    const json field = part(dialog, 1);
    EXPECT_EQ(field["class"], "UITextField");
    EXPECT_EQ(field["text"], "张三");
    EXPECT_EQ(field["backgroundColor"], json({1, 1, 1, 1}));
    EXPECT_EQ(field["clearButtonMode"], 1);
    EXPECT_EQ(field["paddingLeft"], 15);
    EXPECT_EQ(field["layer"], layer(1, grey(201), 4));

    // Both buttons share background, border and radius and differ only in title and title colour,
    // so one loop checks them.
    for (const auto& [index, name, color] : {std::tuple{2u, "取消", grey(96)},
                                             std::tuple{3u, "确定", json({230 / 255.0, 177 / 255.0, 107 / 255.0, 1})}}) {
        const json button = part(dialog, index);
        EXPECT_EQ(button["class"], "UIButton");
        EXPECT_EQ(button["title"], name);
        EXPECT_EQ(button["titleColor"], color);
        EXPECT_EQ(button["backgroundColor"], grey(253));
        EXPECT_EQ(button["layer"], layer(1, grey(243), 2));
    }
}

TEST(TextEntryDialog, FadesInThenOutAndLeavesTheTree) {
    // View inspections 0 to 3 see the fade in, the open dialog, the fade out and the empty tree.
    // Keyboard inspections are counted separately, 0 during the fade out and 1 after it.
    const PhoneRun run = runPhone({askText({"标题", "", "abc"}), inspectViews(), settle(), inspectViews(), tap("确定"),
                                   inspectViews(), inspectKeyboard(), settle(), inspectViews(), inspectKeyboard()});
    const json appearing = onlyDialog(run, 0);
    EXPECT_TRUE(appearing["animating"]);
    // As with frames, alpha already holds the final value while the animation runs, and fromAlpha
    // holds the start.
    EXPECT_EQ(appearing["animation"]["fromAlpha"], 0);
    EXPECT_EQ(appearing["alpha"], 1);
    EXPECT_FALSE(onlyDialog(run, 1)["animating"]);

    ASSERT_EQ(run.count("result"), 1u);
    const json closing = onlyDialog(run, 2);
    EXPECT_TRUE(closing["animating"]);
    EXPECT_EQ(closing["animation"]["fromAlpha"], 1);
    EXPECT_EQ(closing["alpha"], 0);
    EXPECT_EQ(run.nth("keyboard", 0)["keyboardType"], 0);  // the field keeps the keyboard while fading
    // Unlike the pickers, which stay in the tree hidden, this dialog is removed once it has faded,
    // and the keyboard goes with it.
    EXPECT_TRUE(dialogsIn(run, 3).empty());
    EXPECT_TRUE(run.nth("keyboard", 1).is_null());
}

TEST(TextEntryDialog, KeyboardFollowsTheInputType) {
    // The type must match exactly: "phone" selects 5 but "Phone" falls back to 0. Unknown names,
    // empty text, null and numbers fall back the same way.
    for (const auto& [type, keyboard] : {std::pair{json("name"), 6}, std::pair{json("phone"), 5},
                                         std::pair{json("Phone"), 0}, std::pair{json("paperNo"), 0},
                                         std::pair{json(""), 0}, std::pair{json(nullptr), 0}, std::pair{json(5), 0}}) {
        const PhoneRun run = runPhone({askText({"标题", type, ""}), inspectKeyboard()});
        EXPECT_EQ(run.last("keyboard")["keyboardType"], keyboard) << type.dump();
    }
}

TEST(TextEntryDialog, ConfirmAnswersTheTextExactlyAsTyped) {
    struct Case {
        const char* initial;
        std::vector<json> typing;
        const char* answer;
    };
    const json clear = {{"type", {{"clear", true}}}};
    auto type = [](const char* text) { return json{{"type", {{"text", text}}}}; };
    // Nothing may be trimmed. Typing appends to the initial text, so "张" and " 三 " give "张 三 ",
    // and after a clear two typed spaces are the whole answer. An empty field is a valid answer
    // too.
    for (const Case& c : {Case{"  原样 ", {}, "  原样 "}, Case{"", {}, ""}, Case{"张", {type(" 三 ")}, "张 三 "},
                          Case{"abc", {clear}, ""}, Case{"abc", {clear, type("  ")}, "  "}}) {
        // The settle is needed, because a confirm during the fade in would be ignored and no
        // result would come.
        std::vector<json> events = {askText({"标题", "", c.initial}), settle()};
        events.insert(events.end(), c.typing.begin(), c.typing.end());
        events.push_back(tap("确定"));
        const PhoneRun run = runPhone(events);
        ASSERT_EQ(run.count("result"), 1u) << c.initial;
        EXPECT_EQ(run.nth("result")["status"], 1);
        EXPECT_EQ(run.nth("result")["message"], json({{"code", 0}, {"value", c.answer}})) << c.initial;
    }
}

// Cancel here sends no result at all, while in both pickers it answers with code 1. A page waiting
// on this dialog hears nothing when it is dismissed.
TEST(TextEntryDialog, CancelAndDimAreaCloseWithoutAnswer) {
    // The panel ends at 20 + 100 + 165 = 285 on the screen, so a tap at y 500 hits the dimmed area
    // below it.
    for (const json& close : {tap("取消"), tapAt(160, 500)}) {
        const PhoneRun run = runPhone({askText({"标题", "", "abc"}), settle(), close, inspectViews(), settle(),
                                       inspectViews(), wait(5)});
        EXPECT_EQ(run.count("result"), 0u) << close.dump();
        EXPECT_EQ(dialogsIn(run, 0).size(), 1u);
        EXPECT_TRUE(dialogsIn(run, 1).empty());
    }
}

// The title covers y 20 + 100 + 16 = 136 to 152, so 140 hits it. The field ends at 214 and the
// buttons start at 236, so 229 falls between them. A tap passed on to the mask would close the
// dialog.
TEST(TextEntryDialog, PanelOutsideFieldAndButtonsTakesTapsAndDoesNothing) {
    // The title line and the gap between the field and the buttons, in screen points (the
    // hosting view lies 20 points down, under the status bar).
    const PhoneRun run = runPhone({askText({"标题", "", "abc"}), settle(), tapAt(160, 140), tapAt(160, 229),
                                   inspectViews(), tap("确定")});
    // No animation is running, so neither tap has started to close the dialog, and the later
    // confirm still works.
    EXPECT_FALSE(onlyDialog(run, 0)["animating"]);
    ASSERT_EQ(run.count("result"), 1u);
    EXPECT_EQ(run.nth("result")["message"]["value"], "abc");
}

TEST(TextEntryDialog, TapsDuringAFadeDoNothing) {
    // The first confirm and the tap outside come during the fade in and are dropped. After
    // settling, one confirm answers, and the three taps that follow it fall into the fade out.
    // They must cause neither a second result nor an error.
    const PhoneRun run = runPhone({askText({"标题", "", "abc"}), tap("确定"), tapAt(160, 500), settle(), tap("确定"),
                                   tap("确定"), tap("取消"), tapAt(160, 500), settle(), inspectViews()});
    ASSERT_EQ(run.count("result"), 1u);
    EXPECT_EQ(run.count("error"), 0u);
    EXPECT_TRUE(dialogsIn(run, 0).empty());
}

TEST(TextEntryDialog, ArgumentsThatAreNotTextCountAsEmpty) {
    // Covers absent arguments, nulls, numbers and nested values. Each leaves the title, the input
    // type and the initial text empty, so the dialog still opens and a confirm answers empty text
    // with code 0.
    for (const json& args : {json::array(), json{nullptr, nullptr, nullptr}, json{1, {"x"}, 7}, json{{{"a", 1}}}}) {
        const PhoneRun run = runPhone({askText(args), inspectViews(), inspectKeyboard(), settle(), tap("确定")});
        SCOPED_TRACE(args.dump());
        EXPECT_EQ(part(onlyDialog(run, 0), 0)["text"], "");
        EXPECT_EQ(run.last("keyboard")["keyboardType"], 0);
        EXPECT_EQ(run.nth("result")["message"], json({{"code", 0}, {"value", ""}}));
    }
}

TEST(TextEntryDialog, TypingNeedsAFieldWithTheKeyboard) {
    // Typing and clearing are both tried, first with nothing open and then over the date wheel.
    const std::vector<json> typing = {{{"type", {{"text", "x"}}}}, {{"type", {{"clear", true}}}}};
    for (const json& event : typing) {
        const PhoneRun bare = runPhone({event});
        EXPECT_EQ(bare.count("error"), 1u) << event.dump();
        // The date wheel's field has a wheel in place of a keyboard.
        const PhoneRun dateWheel = runPhone({page("showDatePicker", {nullptr, "2020-02-29"}, "d"), event});
        EXPECT_EQ(dateWheel.count("error"), 1u) << event.dump();
    }
    // Even with the right field, clearing fails while it is empty, since there is nothing to
    // clear.
    const PhoneRun emptyField = runPhone({askText({"标题", "", ""}), {{"type", {{"clear", true}}}}});
    EXPECT_EQ(emptyField.count("error"), 1u);
}
