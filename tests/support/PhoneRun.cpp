/*
 * Starts the phone as a child process and turns what it prints into JSON objects that a test can
 * query. Events are dumped to text, or lines taken as they stand, then written to a temporary file
 * whose path becomes the first argument. Standard output is read line by line into
 * PhoneRun::lines, which the query methods search afresh on each call.
 */
#include "PhoneRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<nlohmann::json> PhoneRun::all(const std::string& key) const {
    std::vector<nlohmann::json> values;
    for (const auto& line : lines)
        if (line.contains(key)) values.push_back(line[key]);
    return values;
}

nlohmann::json PhoneRun::nth(const std::string& key, std::size_t n) const {
    const auto values = all(key);
    // With two values under the key, n = 1 gives the second and n = 2 gives null.
    return n < values.size() ? values[n] : nlohmann::json();
}

nlohmann::json PhoneRun::last(const std::string& key) const {
    const auto values = all(key);
    return values.empty() ? nlohmann::json() : values.back();
}

std::vector<std::string> PhoneRun::keys() const {
    std::vector<std::string> names;
    // Takes one key per line. begin() is valid because only non-empty objects are stored, and
    // since the JSON type sorts its keys, {"b":1,"a":2} yields "a".
    for (const auto& line : lines) names.push_back(line.begin().key());
    return names;
}

namespace {
std::string temporaryFile(const char* pattern) {
    std::string path = std::string("/tmp/") + pattern;
    // mkstemp replaces the six X's in place, so path holds the real name afterwards. The file
    // stays on disk until the caller removes it.
    const int fd = mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    return path;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

PhoneRun runPhoneCommand(const std::string& environment, const std::string& arguments) {
    const std::string errors = temporaryFile("tolvane-stderr-XXXXXX");
    // A shell parses this whole string, so callers quote their own arguments. Standard error goes
    // to a file because popen gives a pipe for standard output only.
    const std::string command = environment + " " + TOLVANE_PHONE + " " + arguments + " 2>" + errors;
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start the phone");
    PhoneRun run;
    std::string line;
    // An int, so that EOF stays distinct from a byte of 0xFF.
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // The last argument turns exceptions off: bad text comes back as a discarded value, which
        // fails the test while reading goes on.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || parsed.empty())
            ADD_FAILURE() << "the phone wrote a line that is not an output line: " << line;
        else
            run.lines.push_back(std::move(parsed));
        line.clear();
    }
    // Waits for the child to end, so the error file is complete before it is read below.
    const int status = pclose(output);
    // Exit code 3 stays 3; death by signal 11 becomes 139, as a shell reports it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.standardError = contentsOf(errors);
    std::remove(errors.c_str());
    return run;
}

namespace {
// Runs the lines as an events file with the arguments after it; a run that ends badly fails the test.
PhoneRun runChecked(const std::vector<std::string>& input, const std::string& arguments) {
    const std::string path = temporaryFile("tolvane-events-XXXXXX");
    {
        std::ofstream events(path);
        for (const auto& line : input) events << line << '\n';
    }
    // The arguments follow the path directly, so any that are given must begin with a space.
    PhoneRun run = runPhoneCommand("", path + arguments);
    std::remove(path.c_str());
    EXPECT_EQ(run.exitCode, 0) << "the phone exited with " << run.exitCode;
    EXPECT_EQ(run.standardError, "") << "the phone wrote on standard error";
    return run;
}

std::vector<std::string> dumped(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> lines;
    // dump() without an indent escapes newlines inside strings, which keeps each event on one
    // line.
    for (const auto& event : events) lines.push_back(event.dump());
    return lines;
}
}  // namespace

PhoneRun runPhoneLines(const std::vector<std::string>& input) { return runChecked(input, ""); }

PhoneRun runPhone(const std::vector<nlohmann::json>& events) { return runChecked(dumped(events), ""); }

PhoneRun runPhoneInSandbox(const std::vector<nlohmann::json>& events, const std::string& sandbox) {
    return runChecked(dumped(events), " --sandbox '" + sandbox + "'");
}
