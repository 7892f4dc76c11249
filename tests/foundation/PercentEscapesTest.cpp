/*
 * Checks percent escaping of UTF-8 text, first one ASCII byte at a time and then on multi-byte
 * characters and edge cases.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Foundation/NSStringPercentEscapes.h"

namespace {
NSString escaped(const NSString& text) { return stringByAddingPercentEscapesUsingEncoding(text, NSUTF8StringEncoding); }
}  // namespace

TEST(PercentEscapes, EscapesExactlyControlsDelAndFourteenCharactersOfASCII) {
    for (int c = 0; c < 0x80; ++c) {
        const NSString text(1, static_cast<char>(c));
        const bool escapes = c < 0x20 || c == 0x7F || (c != 0 && std::strchr(" \"#%<>[\\]^`{|}", c) != nullptr);
        // Room for the percent sign, two hex digits and the closing zero: a space, 0x20, becomes
        // %20.
        char expected[4];
        std::snprintf(expected, sizeof expected, "%%%02X", c);
        EXPECT_EQ(escaped(text), escapes ? NSString(expected) : text) << "byte " << c;
    }
}

TEST(PercentEscapes, EscapesEachByteOfANonASCIICharacterInUpperCase) {
    EXPECT_EQ(escaped("东港 A&B=1"), "%E4%B8%9C%E6%B8%AF%20A&B=1");
    EXPECT_EQ(escaped("\xC3\xA9\xF0\x9F\x98\x80"), "%C3%A9%F0%9F%98%80");
    // The percent sign is itself escaped, so text that already holds escapes is escaped a second
    // time.
    EXPECT_EQ(escaped("100%"), "100%25");
    EXPECT_EQ(escaped(""), "");
}
