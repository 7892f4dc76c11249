// What the console does with input it cannot use, and with commands the shell cannot serve or
// answers that the page's script engine could misread.
#include <gtest/gtest.h>

#include "support/PhoneRun.h"

using nlohmann::json;

namespace {
// A command to the app-information action whose line nests `levels` deep in all: the line's
// object, the command's object, then the argument list holding lists down to the level.
std::string commandNested(std::size_t levels) {
    // Two of the levels are the objects, so 512 gives 510 lists. levels must be at least 2: it is
    // unsigned, and a smaller value would wrap round to a huge count.
    return R"({"page": {"service": "ReadConfigInfo", "action": "getPhoneInfo", "args": )" + std::string(levels - 2, '[') +
           std::string(levels - 2, ']') + "}}";
}
}  // namespace

// The lines go in as raw text because several could not be built as JSON values. The comment and
// the empty line are passed over in silence. The seven after them are errors: no JSON, an unknown
// event, two wrong types, two keys in one event, and two numbers beyond the range of a double.
// 1e400 is correct JSON grammar, so it takes a range check to refuse it.
TEST(Console, ReportsBadInputAndKeepsRunning) {
    const PhoneRun run = runPhoneLines({
        "# a comment",
        "",
        "not json",
        R"({"shake": {}})",
        R"({"wait": "soon"})",
        R"({"page": {"service": 3}})",
        R"({"launch": {}, "wait": 1})",
        R"({"wait": 1e400})",
        R"({"page": {"service": "Dialog", "action": "showDatePicker", "args": [-1e999]}})",
        R"({"inspect": "app"})",
    });
    EXPECT_EQ(run.count("error"), 7u);
    EXPECT_EQ(run.count("app"), 1u);
}

// The late setting gives one error and has no effect: the status bar style stays 1, where a phone
// set to 6.1 would show 0.
TEST(Console, DeviceIsSetBeforeLaunchOnly) {
    const PhoneRun run = runPhone({{{"launch", json::object()}}, {{"device", {{"systemVersion", "6.1"}}}}, {{"inspect", "app"}}});
    EXPECT_EQ(run.count("error"), 1u);
    EXPECT_EQ(run.last("app")["statusBarStyle"], 1);
}

// One command names an unknown service, the other a known service with an unknown action. Both get
// status 9 under their own callback id, so a page waiting on either is not left without an answer.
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

TEST(Console, RefusesLinesNestedDeeperThan512Levels) {
    struct Case {
        const char* name;
        std::string line;
        bool refused;
    };
    // One object for "inspect" and 512 inside it make 513 levels, so objects count towards the
    // depth just as lists do.
    const std::string objects = [] {
        std::string line = R"({"inspect": )";
        for (int i = 0; i < 512; ++i) line += R"({"a": )";
        return line + "1" + std::string(513, '}');
    }();
    // The limit itself passes and one more is refused. The line of openings alone is also broken
    // JSON, but the depth must be what is reported. Brackets inside a text open nothing, so a
    // thousand of them do not count.
    for (const Case& c : {Case{"512 levels", commandNested(512), false}, Case{"513 levels", commandNested(513), true},
                          Case{"200,000 levels", commandNested(200000), true}, Case{"513 objects", objects, true},
                          Case{"only openings", std::string(100000, '['), true},
                          Case{"brackets in a text", R"({"inspect": ")" + std::string(1000, '[') + "\"}", false}}) {
        const PhoneRun run = runPhoneLines({c.line, R"({"inspect": "app"})"});
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run.count("app"), 1u);
        // With no error line last() gives null, and reading null as text would throw, so the type
        // is tested first. rfind from position 0 matches at the start of the text only.
        const bool saysTooDeep = run.last("error").is_string() &&
                                 run.last("error").get<std::string>().rfind("an event nests deeper than 512 levels: ", 0) == 0;
        EXPECT_EQ(saysTooDeep, c.refused) << run.last("error");
        // Only the page commands can yield a result: one at 512 levels, none when the line was
        // refused.
        if (c.line.find("getPhoneInfo") != std::string::npos) {
            EXPECT_EQ(run.count("result"), c.refused ? 0u : 1u);
        }
    }
}

// Each bad line must give its exact message, cut after 200 characters with an ellipsis added. The
// inspect event behind it shows that the console read on, even past a line of 50 million
// characters.
TEST(Console, AnErrorLineQuotesAtMost200CharactersOfTheBadLine) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::string cut = "\u2026";
    // Each of these characters takes three bytes in UTF-8. The cut counts characters, so 200 of
    // them, or 600 bytes, must survive; a cut at 200 bytes would fall inside the 67th.
    std::string chinese;
    for (int i = 0; i < 300; ++i) chinese += "确";
    std::string chinese200;
    for (int i = 0; i < 200; ++i) chinese200 += "确";
    // A number of 300 digits still fits a double, so the line parses and is refused for being a
    // list. The quoted part is the bracket and 199 ones.
    const std::string list = "[" + std::string(300, '1') + "]";
    // 200 characters are quoted whole and 201 are cut, which fixes the limit from both sides.
    for (const Case& c : {Case{std::string(50000000, 'x'), "not a JSON line: " + std::string(200, 'x') + cut},
                          Case{std::string(200, 'x'), "not a JSON line: " + std::string(200, 'x')},
                          Case{std::string(201, 'x'), "not a JSON line: " + std::string(200, 'x') + cut},
                          Case{chinese, "not a JSON line: " + chinese200 + cut},
                          Case{list, "an event is a JSON object with one key: " + list.substr(0, 200) + cut},
                          Case{std::string(600, '['), "an event nests deeper than 512 levels: " + std::string(200, '[') + cut},
                          // Names and texts from a line are quoted under the same cut.
                          Case{"{\"" + std::string(5000, 'e') + "\": 1}", "unknown event \"" + std::string(200, 'e') + cut + "\""},
                          Case{R"({"device": {"timeZone": ")" + chinese + R"("}})", "unknown time zone \"" + chinese200 + cut + "\""},
                          Case{R"({"tap": {"title": ")" + std::string(300, 't') + R"("}})",
                               "nothing titled \"" + std::string(200, 't') + cut + "\" is on screen"}}) {
        const PhoneRun run = runPhoneLines({c.line, R"({"inspect": "app"})"});
        // Only the start of the line is printed on failure, since one of them is 50 MB long.
        ASSERT_EQ(run.count("error"), 1u) << c.line.substr(0, 20);
        EXPECT_EQ(run.nth("error"), c.error) << c.line.substr(0, 20);
        EXPECT_EQ(run.count("app"), 1u);
    }
}

// U+2028 and U+2029 may stand unescaped in a JSON text, but older JavaScript takes them as line
// ends inside a string literal, which breaks the script. The text goes round twice, typed into a
// dialog and chosen from a list, and must come back unchanged both times.
TEST(Shell, AnswersKeepLineAndParagraphSeparatorsIntact) {
    const std::string text = "a\u2028b\u2029c";
    const json item = {{"value", text}};
    const json askText = {{"page", {{"service", "Dialog"}, {"action", "showEditDialog"}, {"args", {"标题", "", ""}}}}};
    const json askChoice = {{"page", {{"service", "Dialog"}, {"action", "showSelectPicker"}, {"args", {nullptr, 0, {item}}}}}};
    // The wait stands after each opening and between the two dialogs, so one is finished before
    // the next event needs the screen.
    const json settle = {{"wait", 0.3}}, confirm = {{"tap", {{"title", "确定"}}}};
    const PhoneRun run = runPhone({askText, settle, {{"type", {{"text", text}}}}, confirm, settle, askChoice, settle, confirm});
    // The page's script engine runs a callback only when no separator stands raw in it.
    EXPECT_EQ(run.count("script"), 0u) << run.nth("script");
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 0)["message"], json({{"code", 0}, {"value", text}}));
    // A choice answers with its index as well as its value, unlike the typed text above.
    EXPECT_EQ(run.nth("result", 1)["message"], json({{"code", 0}, {"value", {{"index", 0}, {"value", text}}}}));
}
