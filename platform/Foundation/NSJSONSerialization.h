#pragma once
// The JSON reader. Objects come out as dictionaries, lists as lists, texts and numbers as they
// are (all nlohmann::json values); null stands for "no object".
#include <memory>

#include <nlohmann/json.hpp>

#include "NSError.h"

enum NSJSONReadingOptions : unsigned long {
    // Any value may stand at the top level; without it only an object or a list may.
    NSJSONReadingAllowFragments = 1UL << 2,
};

class NSJSONSerialization {
public:
    // The value that the JSON text holds. Null, with a failure line in the system log (and the
    // error, when asked for), for a text that is not JSON (a number beyond a double's range
    // included), that nests deeper than kJSONDeepestNesting, or whose top level the options do not
    // allow. The text is taken as the object it was handed over as: anything other than a text
    // raises an NSInvalidArgumentException.
    static nlohmann::json JSONObjectWithData_options_error(const nlohmann::json& data, unsigned long options,
                                                           std::shared_ptr<NSError>* error);
};
