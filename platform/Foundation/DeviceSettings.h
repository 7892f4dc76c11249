#pragma once
// What the simulated phone is: its screen, system version, regional settings, clock and the
// folders of the app's home and bundle, the other apps installed. The frameworks read these; the
// phone sets them. Assigning DeviceSettings{} to current() puts back a fresh device.
#include <string>
#include <vector>

struct DeviceSettings {
    double screenWidth = 320;
    double screenHeight = 568;
    std::string systemVersion = "7.1.2";
    std::string timeZone;  // an Olson name; empty means the host's zone
    std::string locale = "zh_CN";
    std::string calendar = "gregorian";
    std::vector<std::string> photoLibrary;  // picture files the library picker offers
    std::string camera;                     // the picture file the camera sees; none: no camera
    double clockOrigin = 0;     // seconds since 1970 at the virtual clock's zero
    std::string homeDirectory;  // the app's sandbox: Documents, Library/Caches
    std::string bundlePath;     // the app's bundle: executable and resources
    std::vector<std::string> installedAppSchemes;  // the URL schemes of the other apps installed

    static DeviceSettings& current();
    // Puts every setting back to a new phone's.
    static void reset() { current() = DeviceSettings{}; }
};
