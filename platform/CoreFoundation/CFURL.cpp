/*
 * Converts between plain text and its percent-escaped URL form, working on single bytes. Escaping
 * hands percentEscaped a test that picks the bytes to keep; unescaping scans the text once, left
 * to right. "%" is not among the legal characters, so escaping "%41" gives "%2541" unless the
 * caller leaves "%" alone.
 */
#include "CFURL.h"

#include <cctype>
#include <cstring>

#include "Foundation/PercentEscapes.h"

namespace {
// strchr also matches a set's terminating zero, so without the check a zero byte would belong to
// every set.
bool inSet(const char* set, unsigned char c) { return set && c != 0 && std::strchr(set, c) != nullptr; }

bool isLegalInURL(unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || inSet("-._~!*'();:@&=+$,/?#[]", c);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

NSString CFURLCreateStringByAddingPercentEscapes(CFAllocatorRef, const NSString& originalString,
                                                 const char* charactersToLeaveUnescaped,
                                                 const char* legalURLCharactersToBeEscaped, CFStringEncoding) {
    return percentEscaped(originalString, [&](unsigned char c) {
        return inSet(charactersToLeaveUnescaped, c) || (isLegalInURL(c) && !inSet(legalURLCharactersToBeEscaped, c));
    });
}

NSString CFURLCreateStringByReplacingPercentEscapes(CFAllocatorRef, const NSString& originalString,
                                                    const char* charactersToLeaveEscaped) {
    if (!charactersToLeaveEscaped) return originalString;
    NSString replaced;
    for (std::size_t i = 0; i < originalString.size(); ++i) {
        // Both digits must lie inside the text: a trailing "%4" is copied as it stands.
        const int high = originalString[i] == '%' && i + 2 < originalString.size() ? hexValue(originalString[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(originalString[i + 2]) : -1;
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        // The low < 0 test comes first because byte means nothing without two valid digits.
        if (low < 0 || inSet(charactersToLeaveEscaped, byte)) {
            replaced += originalString[i];
            continue;
        }
        replaced += static_cast<char>(byte);
        // Skips the two digits, so decoded output is not scanned again: "%2541" becomes "%41", not
        // "A".
        i += 2;
    }
    return replaced;
}
