#pragma once
// Texts are std::string (UTF-8). Formats take "%@" for any object and "%%" for a percent sign.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "objc/NSObject.h"

using NSString = std::string;

// The text of a null object under "%@".
inline constexpr const char* kNSNullDescription = "(null)";

std::string NSDescription(const std::string& text);
std::string NSDescription(const char* text);
std::string NSDescription(const nlohmann::json& value);
std::string NSDescription(const std::optional<std::string>& text);
std::string NSDescription(std::nullptr_t);
template <class T> std::string NSDescription(const std::shared_ptr<T>& object) {
    return object ? object->description() : kNSNullDescription;
}

std::string NSStringFormat(std::string_view format, std::initializer_list<std::string> descriptions);

// [NSString stringWithFormat:], for formats of "%@" only.
template <class... Args> std::string stringWithFormat(std::string_view format, const Args&... args) {
    return NSStringFormat(format, {NSDescription(args)...});
}

// [text floatValue]: the leading numeric part ("7.1.2" reads 7.1); 0 when there is none.
float floatValue(const std::string& text);
// [text intValue]: a leading decimal integer, clamped to 32 bits; 0 when there is none.
int intValue(const std::string& text);
