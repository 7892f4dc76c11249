// The other apps on the device: {"device": {"apps": ["baidumap", ...]}} installs them by URL
// scheme, and each URL the app hands to one of them shows as {"handedOff": {"url": ...}}.
#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/DeviceSettings.h"
#include "PhoneOutput.h"
#include "UIKit/UIApplication.h"

using nlohmann::json;

namespace {
const ConsoleEvents::DeviceSetting apps("apps", [](const json& value) {
    if (!value.is_array()) fail("\"apps\" is a list of URL schemes");
    std::vector<std::string> schemes;
    for (const json& scheme : value) schemes.push_back(text(scheme, "each of \"apps\""));
    DeviceSettings::current().installedAppSchemes = std::move(schemes);
});

const bool observing = [] {
    UIApplication::setHandOffObserver([](const std::string& url) { PhoneOutput::emit("handedOff", {{"url", url}}); });
    return true;
}();
}  // namespace
