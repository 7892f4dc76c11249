#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "Foundation/NSString.h"

// The text under the key of a parsed JSON payload; null when the payload is no dictionary, or
// the key is missing or holds something else than a text.
inline std::optional<NSString> textForKey(const nlohmann::json& dictionary, const char* key) {
    if (!dictionary.is_object() || !dictionary.contains(key) || !dictionary[key].is_string()) return std::nullopt;
    return dictionary[key].get<NSString>();
}
