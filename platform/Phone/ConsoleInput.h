#pragma once
// Reading the console's events: a value that does not fit ends the event with an `error` line.
#include <string>

#include <nlohmann/json.hpp>

struct ConsoleError {
    std::string message;
};

[[noreturn]] inline void fail(const std::string& message) { throw ConsoleError{message}; }

inline const nlohmann::json& member(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) fail(std::string("missing \"") + key + "\"");
    return object[key];
}

inline std::string text(const nlohmann::json& value, const char* what) {
    if (!value.is_string()) fail(std::string(what) + " must be a text");
    return value.get<std::string>();
}

inline double number(const nlohmann::json& value, const char* what) {
    if (!value.is_number()) fail(std::string(what) + " must be a number");
    return value.get<double>();
}
