/*
 * Gives objects their text under "%@", fills formats with those texts, and reads numbers from the
 * start of a text. The description overloads turn each argument into a finished string before the
 * formatter sees it, so the formatter only substitutes. JSON values are written by one recursive
 * function that appends to a single output. The number readers skip blanks, take the longest
 * usable prefix and ignore the rest.
 */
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
// Everything goes into one text: a nested value's text is written once, never copied up a level.
void appendIndent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 4, ' '); }

// Foundation's property-list style: texts bare unless they need quotes.
void appendQuoted(std::string& out, const std::string& text) {
    // An empty text is not plain and shows as a pair of quotes, since bare it would vanish. Bytes
    // from 0x80 up pass, which leaves non-ASCII UTF-8 characters unquoted.
    bool plain = !text.empty();
    for (unsigned char c : text)
        if (!(std::isalnum(c) || c == '_' || c == '.' || c == '/' || c >= 0x80)) plain = false;
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

// NSNumber's text for a double: sixteen significant digits, no trailing zeros, so 100.0 reads "100".
void appendReal(std::string& out, double value) {
    // The longest result has a sign, 16 digits, a point and an exponent such as e-308: 23
    // characters and the terminating zero, so 32 suffice.
    char text[32];
    std::snprintf(text, sizeof text, "%.16g", value);
    out += text;
}

// The nested flag separates the outermost value, whose text appears unquoted, from values inside a
// container. The depth is the level of the container's closing bracket, and its items sit one
// level further in: for {"a":[1]} the key is indented by 4 spaces, the 1 by 8, and the list's
// closing parenthesis by 4.
void describe(std::string& out, const nlohmann::json& value, int depth, bool nested) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            out += nested ? "<null>" : kNSNullDescription;
            return;
        case nlohmann::json::value_t::string:
            if (nested)
                appendQuoted(out, value.get_ref<const std::string&>());
            else
                out += value.get_ref<const std::string&>();
            return;
        case nlohmann::json::value_t::boolean:
            out += value.get<bool>() ? "1" : "0";
            return;
        case nlohmann::json::value_t::number_float:
            return appendReal(out, value.get<double>());
        case nlohmann::json::value_t::object:
            out += "{\n";
            for (const auto& [key, item] : value.items()) {
                appendIndent(out, depth + 1);
                appendQuoted(out, key);
                out += " = ";
                describe(out, item, depth + 1, true);
                out += ";\n";
            }
            appendIndent(out, depth);
            out += '}';
            return;
        case nlohmann::json::value_t::array:
            out += "(\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                appendIndent(out, depth + 1);
                describe(out, value[i], depth + 1, true);
                out += i + 1 < value.size() ? ",\n" : "\n";
            }
            appendIndent(out, depth);
            out += ')';
            return;
        // Signed and unsigned integers arrive here; their dump is the plain decimal number.
        default:
            out += value.dump();
    }
}
}  // namespace

std::string NSDescription(const nlohmann::json& value) {
    std::string out;
    describe(out, value, 0, false);
    return out;
}

std::string NSStringFormat(std::string_view format, std::initializer_list<std::string> descriptions) {
    std::string out;
    auto next = descriptions.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@') {
            // A placeholder without a description left reads "(null)", and surplus descriptions
            // are dropped. The inserted text is not scanned again, so a "%@" inside an argument
            // stays as it is.
            out += next != descriptions.end() ? *next++ : std::string(kNSNullDescription);
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            // A percent sign before any other character, or at the very end, is copied unchanged.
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

// The numeric prefix is measured by hand before strtof sees it, because strtof would also accept
// "inf", "nan" and hexadecimal; "0x10" is cut to "0" here.
float floatValue(const std::string& text) {
    const std::size_t start = skipBlanks(text);
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t integerEnd = skipDigits(text, i);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
    // The second case is a lone point, as in "-.", while ".5" goes on because a digit follows.
    if (end == i || (end == i + 1 && integerEnd == i)) return 0;  // no digit at all
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // The exponent counts only when it has digits: "2e+3" reads 2000, but "2e+" reads 2.
        if (exponentEnd > exponent) end = exponentEnd;
    }
    return std::strtof(text.substr(start, end - start).c_str(), nullptr);
}

int intValue(const std::string& text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    // One more than the largest int, so that -2147483648 can still be reached. Capping after each
    // digit keeps the sum at or below 21474836489, and no length of input overflows it.
    constexpr long long limit = 2147483648LL;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    if (negative) return static_cast<int>(-value);
    // The positive side ends one lower, at 2147483647.
    return static_cast<int>(std::min(value, limit - 1));
}
