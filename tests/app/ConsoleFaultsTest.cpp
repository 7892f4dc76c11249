// Input at the edges of what the console takes: each gets a clear error line, or a message and a
// non-zero exit on the command line, never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/PhoneRun.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Feeds the phone's console settings, times and commands at the limits of what it takes, and
// checks the lines it prints. Most tests build a list of one-key JSON events, run the phone on it
// and count its lines by kind. A date is read back through the page: one event opens the date
// wheel, a tap on the confirm button closes it, and the "result" line carries the day. Settings
// therefore stand before the page command in every list, because the console refuses them once the
// app has started. The command-line cases go another way, with a real folder, an environment and
// an exit code.
json askDate(const std::string& day, const std::string& callbackId = "date") {
    return {{"page", {{"service", "Dialog"}, {"action", "showDatePicker"}, {"args", {nullptr, day}}, {"callbackId", callbackId}}}};
}

// Taps whatever on screen bears this title; the date tests use it to confirm the wheel, which is
// what sends the answer.
json tap(const std::string& title) { return {{"tap", {{"title", title}}}}; }

// mkdtemp writes the final name over the six X's in place, so the pattern has to be a string of
// our own, not a literal. The caller removes the folder.
fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "tolvane-console-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    return pattern;
}
}  // namespace

TEST(ConsoleFaults, AFractionTooSmallForADoubleIsNoFault) {
    // 307 zeros and then a 1 make a fraction of 1e-308, below the smallest normal double of about
    // 2.2e-308. A number parser may report that as out of range, yet the text is well formed, so
    // the time must be taken as 08:00:00 and the wheel must open on 2026-12-18.
    const std::string now = "2026-12-18T08:00:00." + std::string(307, '0') + "1Z";
    const PhoneRun run = runPhone({{{"device", {{"now", now}, {"timeZone", "UTC"}}}}, askDate(""), tap("确定")});
    EXPECT_EQ(run.count("error"), 0u);
    EXPECT_EQ(run.last("result")["message"]["value"], "2026-12-18");
}

// One device setting that must be refused. The value is JSON because "screen" takes a list of two
// numbers while the others take text.
struct RefusedSetting {
    const char* key;
    json value;
};

class RefusedDevice : public ::testing::TestWithParam<RefusedSetting> {};

TEST_P(RefusedDevice, GetsAnErrorLineAndChangesNothing) {
    // The inspect event after the refused setting shows that the console went on reading: one
    // error line and one "app" line are expected from the two events.
    const PhoneRun run = runPhone({{{"device", {{GetParam().key, GetParam().value}}}}, {{"inspect", "app"}}});
    ASSERT_EQ(run.count("error"), 1u) << run.last("error");
    EXPECT_EQ(run.count("app"), 1u);
}

// Several "now" values have the right shape but name no real moment: month 13, 30 February, hour
// 24, an offset of 25 hours. "08:00:00.Z" has a point with no digits after it. The screen lists
// are refused for one side at a time, the other being a plausible 320 or 568, so each shows that
// its own side is checked.
INSTANTIATE_TEST_SUITE_P(
    WhatNoPhoneIs, RefusedDevice,
    ::testing::Values(RefusedSetting{"calendar", "lunar-ish"}, RefusedSetting{"calendar", ""},
                      RefusedSetting{"locale", "xx_YY"}, RefusedSetting{"locale", "zh_QQ"}, RefusedSetting{"locale", ""},
                      RefusedSetting{"now", "2026-13-45T08:00:00Z"}, RefusedSetting{"now", "2026-02-30T08:00:00Z"},
                      RefusedSetting{"now", "2026-12-18T24:00:00Z"}, RefusedSetting{"now", "2026-12-18T08:00:00.Z"},
                      RefusedSetting{"now", "2026-12-18T08:00:00+25:00"}, RefusedSetting{"now", "0000-12-31T08:00:00Z"},
                      RefusedSetting{"screen", json{107, 568}}, RefusedSetting{"screen", json{320, 100}},
                      RefusedSetting{"screen", json{1e300, 568}}));

// "now" is YYYY-MM-DDThh:mm:ss at fixed places, an optional fraction, then Z or an offset; the
// day it gives is read back in UTC from the date wheel, which opens on today.
struct Moment {
    // Handed to the console exactly as written, blanks and signs included.
    const char* now;
    const char* day;  // null: refused
};

class MomentForm : public ::testing::TestWithParam<Moment> {};

TEST_P(MomentForm, IsTakenExactlyOrRefused) {
    // The time zone goes in an event of its own, so a refused "now" leaves it standing and the
    // error count speaks for "now" alone. UTC makes the expected day independent of the machine
    // that runs the test.
    const PhoneRun run = runPhone({{{"device", {{"now", GetParam().now}}}}, {{"device", {{"timeZone", "UTC"}}}},
                                   askDate(""), tap("确定")});
    if (!GetParam().day) {
        // Stops here if there is no error line, since the next check reads that line as text.
        ASSERT_EQ(run.count("error"), 1u) << run.last("result");
        EXPECT_NE(run.nth("error").get<std::string>().find("\"now\" must"), std::string::npos) << run.nth("error");
        // With "now" refused the wheel still opens, but on a day this case does not set, so the
        // result is not compared.
        return;
    }
    EXPECT_EQ(run.count("error"), 0u) << run.last("error");
    EXPECT_EQ(run.last("result")["message"]["value"], GetParam().day);
}

// The offset decides the day: 23:30 at -01:00 is 00:30 UTC on the 19th, and 00:30 at +01:00 is
// 23:30 UTC on the 17th. Many refused forms are ones a lenient number reader would let through,
// such as "+1" or " 8" in a two-digit place, or text left over after the Z. The last one has the
// plus-minus sign, which is two bytes in UTF-8, where the offset's sign belongs.
INSTANTIATE_TEST_SUITE_P(
    Moments, MomentForm,
    ::testing::Values(Moment{"2026-12-18T08:00:00Z", "2026-12-18"}, Moment{"2026-12-18T23:30:00-01:00", "2026-12-19"},
                      Moment{"2026-12-18T00:30:00+01:00", "2026-12-17"}, Moment{"2024-02-29T12:00:00.5Z", "2024-02-29"},
                      Moment{"2026-12-31T23:59:59.25+00:00", "2026-12-31"},
                      Moment{"2026-+1-18T08:00:00Z", nullptr}, Moment{"2026-12-18T 8:00:00Z", nullptr},
                      Moment{"+026-12-18T08:00:00Z", nullptr}, Moment{" 2026-12-18T08:00:00Z", nullptr},
                      Moment{"2026-1-18T08:00:00Z", nullptr}, Moment{"20261-12-18T08:00:00Z", nullptr},
                      Moment{"2026-12-18 08:00:00Z", nullptr}, Moment{"2026-12-18t08:00:00Z", nullptr},
                      Moment{"2026-12-18T08:00Z", nullptr}, Moment{"2026-12-18T08:00:00", nullptr},
                      Moment{"2026-12-18T08:00:00z", nullptr}, Moment{"2026-12-18T08:00:00Z ", nullptr},
                      Moment{"2026-12-18T08:00:00.5", nullptr}, Moment{"2026-12-18T08:00:00.+08:00", nullptr},
                      Moment{"2026-12-18T08:00:00.1.2Z", nullptr}, Moment{"2026-12-18T08:00:00+ 8:00", nullptr},
                      Moment{"2026-12-18T08:00:00+-1:00", nullptr}, Moment{"2026-12-18T08:00:00+8:00", nullptr},
                      Moment{"2026-12-18T08:00:00+08:0", nullptr}, Moment{"2026-12-18T08:00:00+0800", nullptr},
                      Moment{"2026-12-18T08:00:00+08:00:00", nullptr}, Moment{"2026-12-18T08:00:00+08:60", nullptr},
                      Moment{"2026-12-18T08:00:00+24:00", nullptr}, Moment{"2026-12-18T08:00:00\u00b108:00", nullptr}));

// The counterpart to the refused settings: a calendar other than the Gregorian, a locale with a
// script, a locale with a variant, and a fraction together with an offset. The second device event
// sets the locale again, which is allowed as long as the app has not started.
TEST(ConsoleFaults, TakesTheSettingsOfARealPhone) {
    const PhoneRun run = runPhone({{{"device",
                                     {{"calendar", "buddhist"}, {"locale", "zh_Hans_CN"}, {"screen", {320, 480}},
                                      {"now", "2026-02-28T23:59:59.5+08:00"}}}},
                                   {{"device", {{"locale", "en_US_POSIX"}}}}, {{"inspect", "app"}}});
    EXPECT_EQ(run.count("error"), 0u) << run.last("error");
}

// The clock starts 3600 seconds before the year 10000. Waits of 1e19, 1.9e14 and 3601 seconds
// would pass that end, so they give the three errors. They must also leave the clock where it was:
// the wait of 3599 is accepted afterwards and reaches 23:59:59, still on the last day.
TEST(ConsoleFaults, TheClockStopsWhereDatesEnd) {
    const PhoneRun run = runPhone({
        {{"device", {{"now", "9999-12-31T23:00:00Z"}, {"timeZone", "UTC"}}}},
        {{"wait", 1e19}},
        {{"wait", 1.9e14}},
        {{"wait", 3601}},
        askDate(""),
        tap("确定"),
        {{"wait", 3599}},
        askDate("", "later"),
        tap("确定"),
    });
    EXPECT_EQ(run.count("error"), 3u);
    ASSERT_EQ(run.count("result"), 2u);
    // The first answer comes after the refused waits and the second after the accepted one, so
    // both sides of the move read the same day.
    EXPECT_EQ(run.nth("result", 0)["message"], json({{"code", 0}, {"value", "9999-12-31"}}));
    EXPECT_EQ(run.nth("result", 1)["message"], json({{"code", 0}, {"value", "9999-12-31"}}));
}

// A day whose midnight the zone skips still reads as itself, at its first moment.
struct GapDay {
    const char* zone;
    const char* day;
};

class DayWithoutMidnight : public ::testing::TestWithParam<GapDay> {};

// The day reaches the wheel by two paths: as the starting date in the command, and by turning a
// wheel that started elsewhere. In São Paulo, 4 November 2018 began at 01:00, so code that takes
// the day as 00:00 local time can slip back to the 3rd.
TEST_P(DayWithoutMidnight, StartsTheWheelAndTurnsToIt) {
    const json device = {{"device", {{"timeZone", GetParam().zone}, {"now", "2026-12-18T08:00:00Z"}}}};
    // The second wheel starts on 2001-01-01, far from the wanted day, so its result can be right
    // only if the turn took effect.
    const PhoneRun run = runPhone({device, askDate(GetParam().day, "given"), tap("确定"), askDate("2001-01-01", "turned"),
                                   {{"turn", {{"date", GetParam().day}}}}, tap("确定")});
    EXPECT_EQ(run.count("error"), 0u) << run.last("error");
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 0)["message"]["value"], GetParam().day);
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(Zones, DayWithoutMidnight,
                         ::testing::Values(GapDay{"America/Sao_Paulo", "2018-11-04"}, GapDay{"Asia/Tehran", "2008-03-21"},
                                           GapDay{"America/Santiago", "2020-09-06"}));

// A reload starts the page afresh, and a fresh page may number its callbacks from the beginning
// again. The two runs of the wheel use different dates, so an old answer sent again under "c1"
// would be noticed.
TEST(ConsoleFaults, ACallbackIdUsedAgainAfterAReloadGetsItsAnswer) {
    const PhoneRun run = runPhone({askDate("2020-02-29", "c1"), tap("确定"), {{"reload", json::object()}},
                                   askDate("2021-03-01", "c1"), tap("确定")});
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 1)["callbackId"], "c1");
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], "2021-03-01");
}

struct BadCommandLine {
    const char* name;
    // A function, because the folder does not exist yet when the cases are listed. It returns the
    // environment first and the arguments second, the order in which runPhoneCommand takes them.
    std::function<std::pair<std::string, std::string>(const fs::path& folder)> environmentAndArguments;
};

class CommandLine : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(CommandLine, EndsWithAMessageAndAnExitCode) {
    const fs::path folder = freshFolder();
    // A regular file, to be named where the phone needs a folder.
    std::ofstream(folder / "file") << "not a folder";
    // A valid events file, so that the failure comes from the folder under test and not from the
    // events.
    std::ofstream(folder / "events") << "{\"launch\": {}}\n";
    const auto [environment, arguments] = GetParam().environmentAndArguments(folder);
    const PhoneRun run = runPhoneCommand(environment, arguments);
    // The phone has ended by now, and the checks below need only what the run recorded.
    fs::remove_all(folder);
    // Exactly 1, which tells an orderly exit from an end by a signal.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.standardError.find("cannot"), std::string::npos) << run.standardError;
    // No line at all: the phone gave up before it reached the launch event.
    EXPECT_TRUE(run.lines.empty());
}

// An empty first text leaves the environment unchanged. The closing function names each test after
// its case; such names may hold only letters, digits and underscores, and must differ from one
// another.
INSTANTIATE_TEST_SUITE_P(
    Faults, CommandLine,
    ::testing::Values(
        BadCommandLine{"SandboxIsAFile",
                       [](const fs::path& f) { return std::pair{std::string(), (f / "events").string() + " --sandbox " + (f / "file").string()}; }},
        BadCommandLine{"TemporaryFolderIsAFile",
                       [](const fs::path& f) { return std::pair{"TMPDIR=" + (f / "file").string(), (f / "events").string()}; }},
        BadCommandLine{"TemporaryFolderIsMissing",
                       [](const fs::path& f) { return std::pair{"TMPDIR=" + (f / "gone").string(), (f / "events").string()}; }},
        BadCommandLine{"EventsFileIsAFolder", [](const fs::path& f) { return std::pair{std::string(), f.string()}; }}),
    [](const auto& info) { return std::string(info.param.name); });
