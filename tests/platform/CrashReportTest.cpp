// The phone's crash report: whatever the app throws out of an action, a queued block or an
// event ends the phone with one `crashed` line; a fatal signal too, and no sandbox is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Phone/ConsoleEvents.h"
#include "Phone/Phone.h"
#include "Phone/PhoneOutput.h"
#include "WebShell/ShellCommand.h"
#include "WebShell/ShellPlugin.h"
#include "dispatch/dispatch.h"
#include "foundation/TemporarySandbox.h"
#include "objc/runtime.h"

using nlohmann::json;
namespace fs = std::filesystem;

// Outside the anonymous namespace: the runtime finds a class by its plain name.
class ThrowingPlugin : public ShellPlugin {
public:
    void explode(std::shared_ptr<ShellCommand>) { throw std::logic_error("the action broke"); }
};

namespace {
const auto registration = ObjCClassRegistration<ThrowingPlugin>("ThrowingPlugin").method("explode:", &ThrowingPlugin::explode);

// Events only this suite's phones know.
const ConsoleEvents::Event throwing("throwForTest", [](const json&) { throw std::out_of_range("the event broke"); });
const ConsoleEvents::Event queueing("queueThrowForTest", [](const json&) {
    dispatch_async(dispatch_get_main_queue(), [] { throw 42; });
});
const ConsoleEvents::Event signalling("segfaultForTest", [](const json&) { std::raise(SIGSEGV); });

// Calls itself until the stack runs out; the flag keeps the compiler from seeing that it never ends.
volatile bool goDeeper = true;
int overflowStack(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return goDeeper ? overflowStack(depth + 1) + frame[0] : depth;
}
const ConsoleEvents::Event overflowing("overflowStackForTest", [](const json&) { overflowStack(0); });

class CrashReport : public TemporarySandbox {
protected:
    void SetUp() override {
        TemporarySandbox::SetUp();
        writeFile(bundle() + "/config.json",
                  R"({"startPage": "none.html", "services": {"Boom": {"class": "ThrowingPlugin", "actions": ["explode"]}}})");
    }

    // Plays the events on a phone in this process; the lines it wrote, and its exit code.
    std::pair<std::vector<json>, int> play(const std::vector<json>& events) {
        const std::string eventsFile = home() + "/../events.jsonl";
        {
            std::ofstream out(eventsFile);
            for (const auto& event : events) out << event.dump() << '\n';
        }
        std::ostringstream output;
        PhoneOutput::setStream(&output);
        int code = 0;
        {
            Phone phone(Phone::Options{eventsFile, std::nullopt}, "AppDelegate");
            code = phone.run();
        }
        PhoneOutput::setStream(&std::cout);
        std::vector<json> lines;
        std::istringstream in(output.str());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return {lines, code};
    }
};
}  // namespace

struct Thrower {
    const char* name;
    json event;
    const char* reason;
};

class CrashFrom : public CrashReport, public ::testing::WithParamInterface<Thrower> {};

TEST_P(CrashFrom, EndsThePhoneWithOneCrashLine) {
    const auto [lines, code] = play({{{"launch", json::object()}}, GetParam().event, {{"inspect", "app"}}});
    EXPECT_EQ(code, Phone::kCrashed);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(lines.back().contains("crashed")) << json(lines).dump();
    EXPECT_EQ(lines.back()["crashed"]["reason"], GetParam().reason);
    for (const auto& line : lines) EXPECT_FALSE(line.contains("error") || line.contains("app")) << json(lines).dump();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CrashFrom,
    ::testing::Values(Thrower{"Action", {{"page", {{"service", "Boom"}, {"action", "explode"}}}},
                              "uncaught exception std::logic_error: the action broke"},
                      Thrower{"Event", {{"throwForTest", json::object()}}, "uncaught exception std::out_of_range: the event broke"},
                      Thrower{"QueuedBlock", {{"queueThrowForTest", json::object()}}, "uncaught exception int"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashReport, AFatalSignalIsReportedAndTheSandboxRemoved) {
    const fs::path temporary = home() + "/../phone-tmp";
    fs::create_directories(temporary);
    const char* saved = std::getenv("TMPDIR");
    const std::string savedValue = saved ? saved : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EXIT(play({{{"launch", json::object()}}, {{"segfaultForTest", json::object()}}}),
                ::testing::KilledBySignal(SIGSEGV), "");
    saved ? setenv("TMPDIR", savedValue.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(temporary));
}

// The crash line goes straight to the standard output, which the dying phone has on a file here.
TEST_F(CrashReport, AStackOverflowIsReportedAndTheSandboxRemoved) {
    const fs::path temporary = home() + "/../phone-tmp";
    const std::string output = home() + "/../phone-output";
    fs::create_directories(temporary);
    const char* saved = std::getenv("TMPDIR");
    const std::string savedValue = saved ? saved : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EXIT(
        {
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, STDOUT_FILENO);
            play({{{"launch", json::object()}}, {{"overflowStackForTest", json::object()}}});
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    saved ? setenv("TMPDIR", savedValue.c_str(), 1) : unsetenv("TMPDIR");
    std::ifstream written(output);
    const std::string lines((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(lines, "{\"crashed\":{\"reason\":\"signal SIGSEGV\"}}\n");
    EXPECT_TRUE(fs::is_empty(temporary));
}
