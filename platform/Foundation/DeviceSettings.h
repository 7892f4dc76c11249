#pragma once
// What the simulated phone is: its screen, system version, regional settings, clock and the
// folders of the app's home and bundle. The frameworks read these; the phone sets them.
#include <string>

struct DeviceSettings {
    double screenWidth = 320;
    double screenHeight = 568;
    std::string systemVersion = "7.1.2";
    std::string timeZone;  // an Olson name; empty means the host's zone
    std::string locale = "zh_CN";
    std::string calendar = "gregorian";
    double clockOrigin = 0;     // seconds since 1970 at the virtual clock's zero
    std::string homeDirectory;  // the app's sandbox: Documents, Library/Caches
    std::string bundlePath;     // the app's bundle: executable and resources

    static DeviceSettings& current();
    // Puts every setting back to a new phone's.
    static void reset() { current() = DeviceSettings{}; }
};
