#include "UIKit/UIApplication.h"

#include "CrashReporter.h"
#include "Phone.h"
#include "PhoneOutput.h"

// The principal class is always the system's own application class here.
int UIApplicationMain(int argc, char* argv[], const char*, const char* delegateClassName) {
    auto options = Phone::parseArguments(argc, argv);
    if (!options) return 2;
    try {
        Phone phone(*options, delegateClassName ? delegateClassName : "");
        return phone.run();
    } catch (...) {
        PhoneOutput::emit("crashed", {{"reason", CrashReporter::reasonOfCurrentException()}});
        return Phone::kCrashed;
    }
}
