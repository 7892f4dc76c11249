#include "ShellBridge.h"

namespace ShellBridge {

namespace {
const std::string kPrefix = std::string(kCallbackFunction) + "(";
const std::string kSuffix = ");";
}  // namespace

std::string callbackScript(const std::string& callbackId, ShellStatus status, const nlohmann::json& message,
                           bool keepCallback) {
    const nlohmann::json callback = {{"callbackId", callbackId},
                                     {"status", static_cast<int>(status)},
                                     {"message", message},
                                     {"keepCallback", keepCallback}};
    return kPrefix + callback.dump() + kSuffix;
}

std::optional<nlohmann::json> parseCallbackScript(const std::string& script) {
    if (script.size() < kPrefix.size() + kSuffix.size() || script.compare(0, kPrefix.size(), kPrefix) != 0 ||
        script.compare(script.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return std::nullopt;
    auto callback = nlohmann::json::parse(
        script.substr(kPrefix.size(), script.size() - kPrefix.size() - kSuffix.size()), nullptr, false);
    if (!callback.is_object()) return std::nullopt;
    return callback;
}

}  // namespace ShellBridge
