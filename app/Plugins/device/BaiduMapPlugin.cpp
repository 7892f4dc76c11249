#include "BaiduMapPlugin.h"

#include "Classes/shell/ShellResult.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSString.h"
#include "Foundation/NSStringPercentEscapes.h"
#include "Foundation/NSURL.h"
#include "UIKit/UIApplication.h"
#include "objc/runtime.h"

static const auto registration =
    ObjCClassRegistration<BaiduMapPlugin>("BaiduMapPlugin").method("openRoutePlanView:", &BaiduMapPlugin::openRoutePlanView);

namespace {
constexpr const char* kBaiduMapTemplate = "baidumap://map/geocoder?address=%@&referer=%@";
constexpr const char* kAMapTemplate =
    "iosamap://viewMap?sourceApplication=%@&backScheme=iostest&poiname=%@&lat=%@&lon=%@&dev=1";
constexpr const char* kSourceApplication = "tolvane";

// Escaped on its own before it goes into the query: besides what a URL cannot hold, the
// characters that would end or split its query item ("&", "=", ";") or read as a blank ("+"),
// so that the map app reads the name and the address back whole.
NSString queryValue(const nlohmann::json& value) {
    const NSString escaped = stringByAddingPercentEscapesUsingEncoding(NSDescription(value), NSUTF8StringEncoding);
    NSString out;
    for (char c : escaped) {
        switch (c) {
            case '&': out += "%26"; break;
            case '=': out += "%3D"; break;
            case '+': out += "%2B"; break;
            case ';': out += "%3B"; break;
            default: out += c;
        }
    }
    return out;
}

// A member of argument 0, null when it is missing or argument 0 is no object.
nlohmann::json memberOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nlohmann::json() : *found;
}

bool openWhenPossible(const NSString& text) {
    auto application = UIApplication::sharedApplication();
    auto url = NSURL::URLWithString(text);
    if (!application->canOpenURL(url)) return false;
    application->openURL(url);
    return true;
}
}  // namespace

void BaiduMapPlugin::openRoutePlanView(std::shared_ptr<ShellCommand> command) {
    NSLog("openBaiduView");
    setCommand(command);
    const nlohmann::json destination = command->argumentAtIndex(0);
    setHospital(memberOf(destination, "hospital"));
    setLat(memberOf(destination, "lat"));
    setLon(memberOf(destination, "lon"));
    setAddress(memberOf(destination, "address"));
    // Without an object there is no destination to hand over.
    if (destination.is_object() && (openBaiduMap() || openAMap())) return;
    sendPluginResult(*this, ShellResult::resultWithStatus(ShellStatus::ERROR), command->callbackId());
}

// Baidu Maps' geocoder finds the place by its address.
bool BaiduMapPlugin::openBaiduMap() {
    return openWhenPossible(stringWithFormat(kBaiduMapTemplate, queryValue(address()), queryValue(hospital())));
}

// AMap shows the point at its coordinates, which go in as the page sent them.
bool BaiduMapPlugin::openAMap() {
    return openWhenPossible(stringWithFormat(kAMapTemplate, queryValue(kSourceApplication), queryValue(hospital()),
                                             lat(), lon()));
}
