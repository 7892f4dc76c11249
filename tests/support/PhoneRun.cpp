#include "PhoneRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

std::vector<nlohmann::json> PhoneRun::all(const std::string& key) const {
    std::vector<nlohmann::json> values;
    for (const auto& line : lines)
        if (line.contains(key)) values.push_back(line[key]);
    return values;
}

nlohmann::json PhoneRun::nth(const std::string& key, std::size_t n) const {
    const auto values = all(key);
    return n < values.size() ? values[n] : nlohmann::json();
}

nlohmann::json PhoneRun::last(const std::string& key) const {
    const auto values = all(key);
    return values.empty() ? nlohmann::json() : values.back();
}

std::vector<std::string> PhoneRun::keys() const {
    std::vector<std::string> names;
    for (const auto& line : lines) names.push_back(line.begin().key());
    return names;
}

namespace {
PhoneRun runWithArguments(const std::vector<std::string>& input, const std::string& arguments) {
    char path[] = "/tmp/tolvane-events-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot write the events file");
    close(fd);
    {
        std::ofstream events(path);
        for (const auto& line : input) events << line << '\n';
    }
    const std::string command = std::string(TOLVANE_PHONE) + " " + path + arguments;
    FILE* output = popen(command.c_str(), "r");
    PhoneRun run;
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        run.lines.push_back(nlohmann::json::parse(line));
        line.clear();
    }
    pclose(output);
    std::remove(path);
    return run;
}

std::vector<std::string> dumped(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> lines;
    for (const auto& event : events) lines.push_back(event.dump());
    return lines;
}
}  // namespace

PhoneRun runPhoneLines(const std::vector<std::string>& input) { return runWithArguments(input, ""); }

PhoneRun runPhone(const std::vector<nlohmann::json>& events) { return runPhoneLines(dumped(events)); }

PhoneRun runPhoneInSandbox(const std::vector<nlohmann::json>& events, const std::string& sandbox) {
    return runWithArguments(dumped(events), " --sandbox '" + sandbox + "'");
}
