#pragma once
// Reading an object that may be a number or a text as Foundation's accessors do.
#include <nlohmann/json.hpp>

// [object intValue]: a number cut toward zero, a text by the text's intValue, a truth value as
// 0 or 1; both kept within 32 bits. Anything else, null included, gives 0.
int intValue(const nlohmann::json& object);
