#pragma once
// The answer of a dialog: {"code": 0, "value": ...} when done, {"code": 1} when cancelled.
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

using DialogAnswer = nlohmann::json;

// Built only through these two, so that every answer has the same two keys and "code" reaches
// the page as an integer, never as a truth value.
inline DialogAnswer confirmedAnswer(nlohmann::json value) {
    return {{"code", std::int32_t{0}}, {"value", std::move(value)}};
}
inline DialogAnswer cancelledAnswer() { return {{"code", std::int32_t{1}}}; }

// Hands a dialog's answer to the page.
using DialogCompletionBlock = std::function<void(const DialogAnswer& answer)>;
