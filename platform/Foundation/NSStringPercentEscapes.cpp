#include "NSStringPercentEscapes.h"

#include <cstring>

#include "PercentEscapes.h"

namespace {
bool needsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || std::strchr(" \"#%<>[\\]^`{|}", c) != nullptr;
}
}  // namespace

// Texts are held as UTF-8 already, so the encoding changes nothing here.
NSString stringByAddingPercentEscapesUsingEncoding(const NSString& text, NSStringEncoding) {
    return percentEscaped(text, [](unsigned char c) { return !needsEscape(c); });
}
