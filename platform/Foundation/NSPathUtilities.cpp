#include "NSPathUtilities.h"

#include "Foundation/DeviceSettings.h"

namespace {
const char* folderInHome(NSSearchPathDirectory directory) {
    switch (directory) {
        case NSLibraryDirectory:
            return "/Library";
        case NSDocumentDirectory:
            return "/Documents";
        case NSCachesDirectory:
            return "/Library/Caches";
    }
    return nullptr;
}

std::string homeWithoutTrailingSlash() {
    std::string home = NSHomeDirectory();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}
}  // namespace

std::string NSHomeDirectory() { return DeviceSettings::current().homeDirectory; }

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domainMask, bool expandTilde) {
    const char* folder = folderInHome(directory);
    if (!folder || !(domainMask & NSUserDomainMask)) return {};
    return {(expandTilde ? homeWithoutTrailingSlash() : std::string("~")) + folder};
}
