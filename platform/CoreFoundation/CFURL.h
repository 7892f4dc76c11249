#pragma once
// Core Foundation's percent escaping of URL texts. Texts are UTF-8; the created texts belong
// to the caller like any other value.
#include "Foundation/NSString.h"

using CFAllocatorRef = const void*;
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

using CFStringEncoding = unsigned int;
enum CFStringBuiltInEncodings : CFStringEncoding {
    kCFStringEncodingASCII = 0x0600,
    kCFStringEncodingUTF8 = 0x08000100,
};

// Escapes as "%" and two upper-case hex digits every byte that may not stand in a URL (ASCII
// letters, digits and "-._~!*'();:@&=+$,/?#[]" may), the characters of
// legalURLCharactersToBeEscaped as well, and never those of charactersToLeaveUnescaped; either
// set may be null. A character outside ASCII is escaped byte by byte of its UTF-8 form, in any
// encoding.
NSString CFURLCreateStringByAddingPercentEscapes(CFAllocatorRef allocator, const NSString& originalString,
                                                 const char* charactersToLeaveUnescaped,
                                                 const char* legalURLCharactersToBeEscaped, CFStringEncoding encoding);

// Replaces each "%" and two hex digits by the byte they stand for, unless that byte is one of
// charactersToLeaveEscaped; null replaces nothing, "" everything. Anything else stays as it is.
NSString CFURLCreateStringByReplacingPercentEscapes(CFAllocatorRef allocator, const NSString& originalString,
                                                    const char* charactersToLeaveEscaped);
