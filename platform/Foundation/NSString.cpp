#include "NSString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

std::string NSDescription(const std::string& text) { return text; }
std::string NSDescription(const char* text) { return text ? text : kNSNullDescription; }
std::string NSDescription(const std::optional<std::string>& text) { return text ? *text : kNSNullDescription; }
std::string NSDescription(std::nullptr_t) { return kNSNullDescription; }

namespace {
std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 4, ' '); }

// Foundation's property-list style: texts bare unless they need quotes.
std::string quoted(const std::string& text) {
    bool plain = !text.empty();
    for (unsigned char c : text)
        if (!(std::isalnum(c) || c == '_' || c == '.' || c == '/' || c >= 0x80)) plain = false;
    if (plain) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// NSNumber's text for a double: sixteen significant digits, no trailing zeros, so 100.0 reads "100".
std::string describeReal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.16g", value);
    return text;
}

std::string describe(const nlohmann::json& value, int depth, bool nested) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return nested ? "<null>" : kNSNullDescription;
        case nlohmann::json::value_t::string:
            return nested ? quoted(value.get<std::string>()) : value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "1" : "0";
        case nlohmann::json::value_t::number_float:
            return describeReal(value.get<double>());
        case nlohmann::json::value_t::object: {
            std::string out = "{\n";
            for (const auto& [key, item] : value.items())
                out += indent(depth + 1) + quoted(key) + " = " + describe(item, depth + 1, true) + ";\n";
            return out + indent(depth) + "}";
        }
        case nlohmann::json::value_t::array: {
            std::string out = "(\n";
            for (std::size_t i = 0; i < value.size(); ++i)
                out += indent(depth + 1) + describe(value[i], depth + 1, true) + (i + 1 < value.size() ? ",\n" : "\n");
            return out + indent(depth) + ")";
        }
        default:
            return value.dump();
    }
}
}  // namespace

std::string NSDescription(const nlohmann::json& value) { return describe(value, 0, false); }

std::string NSStringFormat(std::string_view format, std::initializer_list<std::string> descriptions) {
    std::string out;
    auto next = descriptions.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@') {
            out += next != descriptions.end() ? *next++ : std::string(kNSNullDescription);
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

namespace {
std::size_t skipBlanks(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

std::size_t skipDigits(const std::string& text, std::size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}
}  // namespace

float floatValue(const std::string& text) {
    const std::size_t start = skipBlanks(text);
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t integerEnd = skipDigits(text, i);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
    if (end == i || (end == i + 1 && integerEnd == i)) return 0;  // no digit at all
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }
    return std::strtof(text.substr(start, end - start).c_str(), nullptr);
}

int intValue(const std::string& text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    constexpr long long limit = 2147483648LL;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min(value, limit - 1));
}
