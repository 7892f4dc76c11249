#pragma once
// Reading the console's events: a value that does not fit ends the event with an `error` line.
#include <string>

#include <nlohmann/json.hpp>

struct ConsoleError {
    std::string message;
};

[[noreturn]] inline void fail(const std::string& message) { throw ConsoleError{message}; }

// An error line quotes this many characters of the input at most, then marks the cut.
inline constexpr std::size_t kQuotedCharacters = 200;

// Counted in UTF-8 characters, so that the cut never splits one.
inline std::string excerpt(const std::string& input) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const bool startsACharacter = (static_cast<unsigned char>(input[i]) & 0xC0) != 0x80;
        if (startsACharacter && ++characters > kQuotedCharacters) return input.substr(0, i) + "\u2026";
    }
    return input;
}

// A name or text from the input, as an error line quotes it.
// Appended in place: g++ 12's optimiser warns falsely (-Wrestrict) on "\"" + text.
inline std::string quoted(const std::string& input) {
    std::string text = "\"";
    text += excerpt(input);
    text += '"';
    return text;
}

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
