#pragma once
// How the views write their own details for the phone's inspector.
#include <memory>

#include <nlohmann/json.hpp>

#include "UIColor.h"

// [red, green, blue, alpha], or null.
inline nlohmann::json inspectColor(const CGColorRef& color) {
    return color ? nlohmann::json{color->red, color->green, color->blue, color->alpha} : nlohmann::json();
}

inline nlohmann::json inspectColor(const std::shared_ptr<UIColor>& color) {
    return color ? inspectColor(color->CGColor()) : nlohmann::json();
}

// The object's class name, or null.
inline nlohmann::json inspectClassName(const std::shared_ptr<NSObject>& object) {
    return object ? nlohmann::json(object->className()) : nlohmann::json();
}
