#include "ShellBridge.h"

namespace ShellBridge {

namespace {
const std::string kPrefix = std::string(kCallbackFunction) + "(";
const std::string kSuffix = ");";

// U+2028 and U+2029 in UTF-8. JSON lets them stand raw in a string; older script engines take
// them for line ends there.
constexpr const char* kLineSeparator = "\xE2\x80\xA8";
constexpr const char* kParagraphSeparator = "\xE2\x80\xA9";

void escapeLineAndParagraphSeparators(std::string& script) {
    for (const auto& [separator, escape] : {std::pair{kLineSeparator, "\\u2028"}, std::pair{kParagraphSeparator, "\\u2029"}})
        for (auto at = script.find(separator); at != std::string::npos; at = script.find(separator, at))
            script.replace(at, 3, escape);
}
}  // namespace

std::string callbackScript(const std::string& callbackId, ShellStatus status, const nlohmann::json& message,
                           bool keepCallback) {
    const nlohmann::json callback = {{"callbackId", callbackId},
                                     {"status", static_cast<int>(status)},
                                     {"message", message},
                                     {"keepCallback", keepCallback}};
    // A text that is not UTF-8 goes with U+FFFD in place of its bad bytes, as the console writes it.
    std::string object = callback.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    escapeLineAndParagraphSeparators(object);
    return kPrefix + object + kSuffix;
}

std::optional<nlohmann::json> parseCallbackScript(const std::string& script) {
    if (script.size() < kPrefix.size() + kSuffix.size() || script.compare(0, kPrefix.size(), kPrefix) != 0 ||
        script.compare(script.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return std::nullopt;
    // The phone's script engine ends a line at a raw separator, so the call does not run.
    if (script.find(kLineSeparator) != std::string::npos || script.find(kParagraphSeparator) != std::string::npos)
        return std::nullopt;
    auto callback = nlohmann::json::parse(
        script.substr(kPrefix.size(), script.size() - kPrefix.size() - kSuffix.size()), nullptr, false);
    if (!callback.is_object()) return std::nullopt;
    return callback;
}

}  // namespace ShellBridge
