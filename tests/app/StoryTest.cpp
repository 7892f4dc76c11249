// --story: the events file's comments on standard error as they are reached, so that a reader
// sees each step beside what it caused; standard output stays as it is without the flag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/PhoneRun.h"

namespace {
// Runs the phone on one events file with and without the flag and compares what lands on each
// stream. The fixture writes these lines to a temporary file and names a home folder beside it,
// which the runs of a test share. One test reads the two streams apart, to show that standard
// output does not change. The other merges them, to show where each comment falls among the JSON
// lines.
const std::vector<std::string> kEvents = {
    "# The phone starts.",
    R"({"launch": {}})",
    "   # An indented note, trailing blanks cut.  \r",
    R"({"page": {"service": "Dialog", "action": "showDatePicker", "args": [null, "2020-02-29"], "callbackId": "# not a note"}})",
    "#",
    R"({"tap": {"title": "确定"}})",
    "# The date is back.",
};
// Blanks around a comment and the carriage return are cut, and a lone "#" is kept as a line of its
// own. The "#" inside the callback id belongs to a JSON text and must not appear.
const std::string kStory = "# The phone starts.\n# An indented note, trailing blanks cut.\n#\n# The date is back.\n";

class Story : public ::testing::Test {
protected:
    void SetUp() override {
        // mkstemp fills in the X's in place and creates the file, so the name is unique to this
        // test.
        path_ = "/tmp/tolvane-story-XXXXXX";
        const int fd = mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("cannot make the events file");
        // Only the name is needed from here on; the stream below opens the file again.
        close(fd);
        std::ofstream events(path_);
        for (const auto& line : kEvents) events << line << '\n';
        sandbox_ = path_ + "-home";
    }
    // remove_all does not mind a folder that was never made, so this also serves a test whose
    // phone failed to start.
    void TearDown() override {
        std::remove(path_.c_str());
        std::filesystem::remove_all(sandbox_);
    }

    // The same home for every run, so that the runs' lines can be compared whole.
    std::string arguments(const std::string& more = "") const { return path_ + " --sandbox " + sandbox_ + more; }

    // Both streams as one, in the order the phone wrote them.
    static std::vector<std::string> mergedLines(const std::string& arguments) {
        // The redirection sends both streams into the one pipe that popen reads.
        const std::string command = std::string(TOLVANE_PHONE) + " " + arguments + " 2>&1";
        FILE* output = popen(command.c_str(), "r");
        if (!output) throw std::runtime_error("cannot start the phone");
        // Starts with one empty line, and each newline opens another. "a\nb\n" thus gives "a", "b"
        // and an empty rest, which is dropped at the end; the output is expected to end in a
        // newline.
        std::vector<std::string> lines(1);
        // c is an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(output)) != EOF;) {
            if (c == '\n') lines.emplace_back();
            else lines.back() += static_cast<char>(c);
        }
        pclose(output);
        lines.pop_back();
        return lines;
    }

    std::string path_;
    std::string sandbox_;
};

// Turns the JSON lines back into text, so that two runs can be compared as plain lists and a
// difference is readable.
std::vector<std::string> dumped(const PhoneRun& run) {
    std::vector<std::string> lines;
    for (const auto& line : run.lines) lines.push_back(line.dump());
    return lines;
}
}  // namespace

// Without the flag standard error must be empty, not merely free of comments. The shared home
// keeps paths in the output equal between the two runs.
TEST_F(Story, CommentsGoToStandardErrorOnlyWithTheFlag) {
    const PhoneRun quiet = runPhoneCommand("", arguments());
    const PhoneRun told = runPhoneCommand("", arguments(" --story"));
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(told.exitCode, 0);
    EXPECT_EQ(quiet.standardError, "");
    EXPECT_EQ(told.standardError, kStory);
    EXPECT_EQ(quiet.last("result")["message"]["value"], "2020-02-29");
    EXPECT_EQ(dumped(told), dumped(quiet));
}

TEST_F(Story, EachCommentStandsBeforeTheLinesOfTheEventsAfterIt) {
    const auto lines = mergedLines(arguments(" --story"));
    // Gives the index of the first line that contains the text, or the number of lines if none
    // does.
    const auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
               lines.begin();
    };
    ASSERT_EQ(lines.front(), "# The phone starts.");
    // The chain runs launch, note, result, last note: a comment is printed when it is reached,
    // after the output of the events before it.
    EXPECT_LT(at("\"launched\""), at("# An indented note"));
    EXPECT_LT(at("# An indented note"), at("\"result\""));
    EXPECT_LT(at("\"result\""), at("# The date is back."));
    // No event follows the last comment, and it is still printed.
    EXPECT_EQ(lines.back(), "# The date is back.");
}
