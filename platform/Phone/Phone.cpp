/*
 * Plays a list of console events, one JSON object per line, against an app running in a simulated
 * phone. Building the phone resets the shared state; run() then opens the input, makes the sandbox
 * and plays the lines in order. Each line is parsed, handed to the device settings, the launch or
 * a registered handler, and followed by the main loop's due work. Device settings are taken only
 * before the launch, which happens once, on request or before the first registered event. Unusable
 * input costs one error line, while any other exception ends the run as a crash.
 */
#include "Phone.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "ConsoleEvents.h"
#include "CrashReporter.h"
#include "ConsoleInput.h"
#include "Foundation/DeviceSettings.h"
#include "Foundation/JSONNesting.h"
#include "Foundation/NSLog.h"
#include "PhoneOutput.h"
#include "PhoneState.h"
#include "SimulatedPage.h"
#include "UIKit/UIApplication.h"
#include "dispatch/MainLoop.h"
#include "objc/runtime.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Absolute, without "." or ".." or a trailing "/": the app compares the paths it builds below its
// home with the home itself, text by text.
std::string reduced(const fs::path& folder, std::error_code& error) {
    // Normalising keeps a trailing slash, so the loop below cuts it: "/tmp/a/../box/" becomes
    // "/tmp/box". The root "/" keeps its one character. Symbolic links are not followed.
    std::string path = fs::absolute(folder, error).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Linux links /proc/self/exe to the running program; if that cannot be read, the working folder
// stands in.
std::string executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : executable.parent_path().string();
}
}  // namespace

std::optional<Phone::Options> Phone::parseArguments(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The folder is consumed with its option. A "--sandbox" at the very end has none and falls
        // through to the usage text, as does a second events file.
        if (argument == "--sandbox" && i + 1 < argc) {
            options.sandbox = argv[++i];
        } else if (argument == "--story") {
            options.story = true;
        } else if (!argument.empty() && argument[0] != '-' && !options.eventsFile) {
            options.eventsFile = argument;
        } else {
            std::cerr << "usage: " << argv[0] << " [EVENTS-FILE] [--sandbox DIR] [--story]\n";
            return std::nullopt;
        }
    }
    return options;
}

Phone::Phone(Options options, std::string delegateClassName)
    : options_(std::move(options)), delegateClassName_(std::move(delegateClassName)) {
    // Copied before the reset and put back after it, so a bundle path chosen before the phone was
    // built survives; an empty one becomes the program's folder.
    const std::string bundlePath = DeviceSettings::current().bundlePath;
    PhoneState::reset();
    auto& device = DeviceSettings::current();
    device.bundlePath = bundlePath.empty() ? executableFolder() : bundlePath;
    // The phone's clock starts from the host's, in seconds since 1970; the "now" setting can move
    // it before launch.
    device.clockOrigin =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Phone::~Phone() {
    // The delegate is released before the shared state is reset, so its destructor still finds
    // that state as the app left it.
    delegate_.reset();
    PhoneState::reset();
    CrashReporter::forgetSandbox();
    std::error_code ignored;
    // A folder named with --sandbox belongs to the user and stays, with whatever the app wrote in
    // it.
    if (temporarySandbox_) fs::remove_all(sandbox_, ignored);
}

bool Phone::prepareSandbox() {
    std::error_code error;
    if (options_.sandbox) {
        sandbox_ = reduced(*options_.sandbox, error);
    } else {
        const fs::path temporary = fs::temp_directory_path(error);
        std::string pattern = error ? std::string() : reduced(temporary / "tolvane-phone-XXXXXX", error);
        // mkdtemp creates the folder and writes its unique name over the X's in place, so the
        // pattern holds the real path afterwards.
        if (!error && !mkdtemp(pattern.data())) error = std::error_code(errno, std::generic_category());
        sandbox_ = pattern;
        // Set only once the folder has been created here, as this flag is what permits the
        // destructor to delete it.
        temporarySandbox_ = !error;
    }
    // The first failure skips the remaining folders, so its error is the one reported. Folders
    // that already exist are no error, which lets a sandbox be used again.
    for (const char* folder : {"Documents", "Library/Caches", "tmp"})
        if (!error) fs::create_directories(fs::path(sandbox_) / folder, error);
    if (error) {
        std::cerr << "cannot make the sandbox " << (options_.sandbox ? *options_.sandbox : "folder") << ": "
                  << error.message() << '\n';
        return false;
    }
    if (temporarySandbox_) CrashReporter::removeOnCrash(sandbox_);
    return true;
}

int Phone::run() {
    std::ifstream file;
    if (options_.eventsFile) {
        std::error_code error;
        // On Linux a folder can be opened like a file and fail only when read, which would look
        // like an empty list of events.
        if (fs::is_directory(*options_.eventsFile, error)) {
            std::cerr << "cannot read " << *options_.eventsFile << ": it is a folder\n";
            return 1;
        }
        file.open(*options_.eventsFile);
        if (!file) {
            std::cerr << "cannot read " << *options_.eventsFile << '\n';
            return 1;
        }
    }
    CrashReporter::install();
    if (!prepareSandbox()) return 1;
    // Started in "/work", the file "runs/day.txt" gives "/work/runs". For standard input the
    // folder is empty and relative paths stay as written.
    ConsoleEvents::setEventsFolder(options_.eventsFile ? fs::absolute(*options_.eventsFile).parent_path().string() : "");
    return play(options_.eventsFile ? file : std::cin);
}

int Phone::play(std::istream& input) {
    // The log sink and the page factory are in place before the first line, since that line may
    // already launch the app.
    NSLogSetSink([](const std::string& line) { PhoneOutput::emit("log", line); });
    WebPageEngine::setFactory([] { return std::make_unique<SimulatedPage>(); });
    try {
        // The try surrounds the whole loop, so after a crash the remaining lines are not read.
        for (std::string line; std::getline(input, line);) handleLine(line);
    } catch (...) {
        PhoneOutput::emit("crashed", {{"reason", CrashReporter::reasonOfCurrentException()}});
        return kCrashed;
    }
    return 0;
}

// Input the console cannot use is an `error` line; anything else thrown is the app's own fault
// and goes on up as a crash. With --story a comment goes to standard error when it is reached, so
// that it stands between the output lines of the events around it.
void Phone::handleLine(const std::string& line) {
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos) return;
    if (line[start] == '#') {
        if (options_.story) std::cerr << line.substr(start, line.find_last_not_of(" \t\r") + 1 - start) << std::endl;
        return;
    }
    try {
        // Checked before the parse: the value is copied and written recursively later.
        if (JSONTextNestsTooDeep(line))
            fail("an event nests deeper than " + std::to_string(kJSONDeepestNesting) + " levels: " + excerpt(line));
        // With exceptions turned off the parser returns a discarded value, so a malformed line is
        // reported as an input error and not mistaken for a crash of the app.
        const json event = json::parse(line, nullptr, false);
        if (event.is_discarded()) fail("not a JSON line: " + excerpt(line));
        if (!event.is_object() || event.size() != 1) fail("an event is a JSON object with one key: " + excerpt(line));
        handleEvent(event.begin().key(), event.begin().value());
    } catch (const ConsoleError& error) {
        PhoneOutput::emit("error", error.message);
    }
    // Runs after an error line too, but not after blank lines or comments. It stands outside the
    // try, so whatever due work throws goes up to play() as a crash.
    MainLoop::main().runDue();
}

void Phone::handleEvent(const std::string& name, const json& value) {
    if (name == "device") {
        if (launched_) fail("the device is set before launch only");
        return applyDevice(value);
    }
    if (name == "launch") return launch();
    // Looked up before launching, so a misspelt event does not start the app.
    const auto* handler = ConsoleEvents::event(name);
    if (!handler) fail("unknown event " + quoted(name));
    launch();
    (*handler)(value);
}

void Phone::applyDevice(const json& settings) {
    if (!settings.is_object()) fail("\"device\" takes an object");
    // Settings take effect one at a time, in alphabetical order of their keys. If "locale" fits
    // and "timeZone" does not, the locale stays set.
    for (const auto& [key, value] : settings.items()) {
        const auto* handler = ConsoleEvents::deviceSetting(key);
        if (!handler) fail("unknown device setting " + quoted(key));
        (*handler)(value);
    }
}

void Phone::launch() {
    if (launched_) return;
    // Set before the work begins, so a launch that fails below is not tried again by the next
    // event.
    launched_ = true;
    // Must come before the delegate is created, as the app's code can ask for its home folder from
    // then on.
    DeviceSettings::current().homeDirectory = sandbox_;

    const ObjCClass* delegateClass = NSClassFromString(delegateClassName_);
    if (!delegateClass) fail("no application delegate class \"" + delegateClassName_ + "\"");
    delegate_ = delegateClass->create();
    auto delegate = objc_cast<UIApplicationDelegate>(delegate_);
    if (!delegate) fail("\"" + delegateClassName_ + "\" is not an application delegate");
    auto application = UIApplication::sharedApplication();
    application->setDelegate(delegate);
    const bool answer = delegate->application_didFinishLaunchingWithOptions(application, json::object());
    // Written once the delegate's method has returned; a false answer is reported but does not
    // stop the phone.
    PhoneOutput::emit("launched", {{"sandbox", sandbox_}, {"answer", answer}});
}

