#pragma once
// The simulated phone: reads its events, one JSON object per line, runs the app on them and
// writes what happens, one JSON object per line.
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "objc/NSObject.h"

class Phone {
public:
    struct Options {
        std::optional<std::string> eventsFile;  // standard input when none
        std::optional<std::string> sandbox;     // a new temporary folder when none
        bool story = false;                     // the events' comments shown on standard error
    };

    // Reads the command line: [EVENTS-FILE] [--sandbox DIR] [--story]. Null, after a message on
    // standard error, when it cannot be read.
    static std::optional<Options> parseArguments(int argc, char* argv[]);

    Phone(Options options, std::string delegateClassName);
    ~Phone();

    // Plays the events; 0 at their end, 1 when the events or the sandbox cannot be had, and
    // kCrashed after a `crashed` line, when the app threw out of an action, a queued block or
    // an event.
    int run();

    // The two halves of run(), for a driver that brings its own events (the fuzzer). The app's
    // home: the folder --sandbox names, or a new temporary one; false after a message on
    // standard error. Then the events of the stream, one per line.
    bool prepareSandbox();
    int play(std::istream& input);

    static constexpr int kCrashed = 3;

private:
    void handleLine(const std::string& line);
    void handleEvent(const std::string& name, const nlohmann::json& value);
    void launch();
    void applyDevice(const nlohmann::json& settings);

    Options options_;
    std::string delegateClassName_;
    std::string sandbox_;
    bool temporarySandbox_ = false;
    bool launched_ = false;
    id delegate_;
};
