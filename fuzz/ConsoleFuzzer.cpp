// Drives the phone's console with generated events, a fresh phone for every input. A `crashed`
// line (the app threw) is a finding, as is anything the sanitizers report.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "ConsoleEventGenerators.h"
#include "Foundation/DeviceSettings.h"
#include "Phone/ConsoleEvents.h"
#include "Phone/Phone.h"
#include "Phone/PhoneOutput.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMostLines = 24;

fs::path sandbox;
FuzzVocabulary vocabulary;
std::ostringstream discarded;

void removeSandbox() {
    std::error_code ignored;
    fs::remove_all(sandbox, ignored);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DeviceSettings::current().bundlePath = TOLVANE_BUNDLE_DIR;
    vocabulary = FuzzVocabulary::load();
    sandbox = fs::temp_directory_path() / ("tolvane-fuzz-" + std::to_string(getpid()));
    std::atexit(removeSandbox);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string events;
    for (int n = 0; n < kMostLines && input.remaining_bytes() > 0; ++n) events += generateLine(input, vocabulary) + "\n";

    // TOLVANE_FUZZ_PRINT=1 shows the events of each input, to turn one into a console test.
    static const bool print = std::getenv("TOLVANE_FUZZ_PRINT") != nullptr;
    if (print) std::cerr << "-- events\n" << events;
    removeSandbox();
    DeviceSettings::current().bundlePath = TOLVANE_BUNDLE_DIR;
    discarded.str("");
    PhoneOutput::setStream(&discarded);
    int code = 0;
    {
        Phone phone(Phone::Options{std::nullopt, sandbox.string()}, "AppDelegate");
        if (!phone.prepareSandbox()) std::abort();
        // Relative picture files are read from here, as for the demo's events file, so the
        // library and the camera have a real photo to scale to the page's size.
        ConsoleEvents::setEventsFolder(TOLVANE_DEMO_DIR);
        std::istringstream lines(events);
        code = phone.play(lines);
    }
    if (code == Phone::kCrashed) {
        std::cerr << "The phone crashed on these events:\n" << events << discarded.str() << '\n';
        std::abort();
    }
    return 0;
}
