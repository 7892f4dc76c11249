#pragma once
// How the two halves of the bridge talk. The page's half posts each command as a message
// {"callbackId", "service", "action", "args"}; the native half answers by evaluating a call of
// the page half's callback function with one object {"callbackId", "status", "message",
// "keepCallback"}.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ShellStatus.h"

namespace ShellBridge {

inline constexpr const char* kCallbackFunction = "ShellBridge.nativeCallback";

std::string callbackScript(const std::string& callbackId, ShellStatus status, const nlohmann::json& message,
                           bool keepCallback);
// The callback object of a script that callbackScript made; none for any other script, and none
// for one that holds a raw U+2028 or U+2029, which the phone's script engine cannot run.
std::optional<nlohmann::json> parseCallbackScript(const std::string& script);

}  // namespace ShellBridge
