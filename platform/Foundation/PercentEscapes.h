#pragma once
// The one way the frameworks percent-escape a text: each byte that the rule does not keep becomes
// "%" and two upper-case hex digits.
#include <string>
#include <string_view>

template <class Keep> std::string percentEscaped(std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}
