#pragma once
// How deep outside input may nest. Values are copied, compared, written and described
// recursively, so a reader of outside input refuses anything deeper before any of that happens,
// as the phone's own JSON reader does.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

inline constexpr std::size_t kJSONDeepestNesting = 512;

// Whether the text's lists and objects nest deeper than kJSONDeepestNesting; brackets inside
// strings do not count. One pass, no parse: safe for a text of any depth.
bool JSONTextNestsTooDeep(std::string_view text);
// The same for a value already read, without recursion.
bool JSONValueNestsTooDeep(const nlohmann::json& value);
