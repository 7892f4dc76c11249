#pragma once
// The answer of a dialog: {"code": 0, "value": ...} when done, {"code": 1} when cancelled.
#include <functional>

#include <nlohmann/json.hpp>

using DialogAnswer = nlohmann::json;

// Hands a dialog's answer to the page.
using DialogCompletionBlock = std::function<void(const DialogAnswer& answer)>;
