#include "NSStringPercentEscapes.h"

#include <cstring>

namespace {
bool needsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || std::strchr(" \"#%<>[\\]^`{|}", c) != nullptr;
}
}  // namespace

// Texts are held as UTF-8 already, so the encoding changes nothing here.
NSString stringByAddingPercentEscapesUsingEncoding(const NSString& text, NSStringEncoding) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    NSString out;
    for (unsigned char c : text) {
        if (!needsEscape(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}
