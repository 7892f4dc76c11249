#pragma once
// Runs the app's executable on the simulated phone with a list of events, as a user would from
// the console, and keeps what it wrote.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct PhoneRun {
    std::vector<nlohmann::json> lines;
    int exitCode = 0;
    std::string standardError;

    // Every value written under the key, in order.
    std::vector<nlohmann::json> all(const std::string& key) const;
    // The value of the n-th line with the key; null when there are fewer.
    nlohmann::json nth(const std::string& key, std::size_t n = 0) const;
    nlohmann::json last(const std::string& key) const;
    std::size_t count(const std::string& key) const { return all(key).size(); }
    // The keys of the lines, in order.
    std::vector<std::string> keys() const;
};

// Both fail the test when the phone exits non-zero or writes anything on standard error.
PhoneRun runPhone(const std::vector<nlohmann::json>& events);
// Lines given as they stand, for input that is not JSON.
PhoneRun runPhoneLines(const std::vector<std::string>& lines);
// With the app's home in a folder that outlives the run.
PhoneRun runPhoneInSandbox(const std::vector<nlohmann::json>& events, const std::string& sandbox);
// The phone run as `ENVIRONMENT phone ARGUMENTS` from a shell, with nothing checked of its end.
PhoneRun runPhoneCommand(const std::string& environment, const std::string& arguments);
