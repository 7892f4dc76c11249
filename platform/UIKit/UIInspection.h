#pragma once
// How the views write their own details for the phone's inspector.
#include <memory>

#include <nlohmann/json.hpp>

#include "UIColor.h"

// [red, green, blue, alpha], or null.
inline nlohmann::json inspectColor(const std::shared_ptr<UIColor>& color) {
    if (!color) return nullptr;
    const auto& c = *color->CGColor();
    return {c.red, c.green, c.blue, c.alpha};
}
