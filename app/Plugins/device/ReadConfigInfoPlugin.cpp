#include "ReadConfigInfoPlugin.h"

#include <nlohmann/json.hpp>

#include "Classes/shell/ShellResult.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"
#include "objc/runtime.h"

static const auto registration =
    ObjCClassRegistration<ReadConfigInfoPlugin>("ReadConfigInfoPlugin").method("getPhoneInfo:", &ReadConfigInfoPlugin::getPhoneInfo);

namespace {
// A key that Info.plist lacks answers the empty text, so the page still finds a text under each key.
nlohmann::json valueOrEmptyText(const nlohmann::json& value) { return value.is_null() ? nlohmann::json("") : value; }
}  // namespace

void ReadConfigInfoPlugin::getPhoneInfo(std::shared_ptr<ShellCommand> command) {
    // The dictionary as built, not a variant localised for the device's language.
    const nlohmann::json& info = NSBundle::mainBundle()->infoDictionary();
    const nlohmann::json name = info.value("CFBundleDisplayName", nlohmann::json());
    const nlohmann::json version = info.value("CFBundleShortVersionString", nlohmann::json());
    const nlohmann::json build = info.value("CFBundleVersion", nlohmann::json());
    NSLog("%@, %@", version, build);

    nlohmann::json answer = nlohmann::json::object();
    answer["name"] = valueOrEmptyText(name);
    answer["version"] = valueOrEmptyText(version);
    answer["lastVersion"] = valueOrEmptyText(version);
    answer["build"] = valueOrEmptyText(build);
    answer["platform"] = "iphone";
    auto result = ShellResult::resultWithStatus_messageAsDictionary(ShellStatus::OK, answer);
    sendPluginResult(*this, result, command->callbackId());
}
