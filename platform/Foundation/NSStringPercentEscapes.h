#pragma once
// [NSString stringByAddingPercentEscapesUsingEncoding:], for the one encoding the app uses.
#include <string>

#include "NSString.h"

enum NSStringEncoding : unsigned long {
    NSUTF8StringEncoding = 4,
};

// Every byte that may not stand in a URL becomes "%" and two upper-case hex digits: the controls,
// DEL, each byte of a non-ASCII character, and space " # % < > [ \ ] ^ ` { | }. Everything else,
// the delimiters : / ? & = + ; among them, stays as it is.
NSString stringByAddingPercentEscapesUsingEncoding(const NSString& text, NSStringEncoding encoding);
