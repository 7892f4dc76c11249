/*
 * Measures nesting with a counter for text and a worklist for values, so the check itself uses no
 * call stack on deep input.
 */
#include "JSONNesting.h"

#include <utility>
#include <vector>

bool JSONTextNestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 512th open bracket still passes; the 513th ends the scan.
            if (++depth > kJSONDeepestNesting) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

bool JSONValueNestsTooDeep(const nlohmann::json& value) {
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending = {{&value, 0}};
    while (!pending.empty()) {
        const auto [item, depth] = pending.back();
        pending.pop_back();
        if (!item->is_structured()) continue;
        // depth counts the containers around item, so an empty list inside 512 others is already
        // too deep.
        if (depth + 1 > kJSONDeepestNesting) return true;
        for (const auto& member : *item) pending.emplace_back(&member, depth + 1);
    }
    return false;
}
