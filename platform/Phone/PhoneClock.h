#pragma once
// The phone's present moment stays within the years that its date classes, its formatters and
// the "yyyy-MM-dd" texts exchanged with the pages can all hold: 0001-01-01 to 9999-12-31 (UTC).
#include <cmath>
#include <string>

#include "ConsoleInput.h"

namespace PhoneClock {

inline constexpr double kEarliest = -62135596800.0;  // 0001-01-01T00:00:00Z
inline constexpr double kLatest = 253402300799.0;    // 9999-12-31T23:59:59Z

// Ends the event with an `error` line when the moment (seconds since 1970) is outside that range.
inline void checkMoment(double secondsSince1970, const std::string& what) {
    if (!std::isfinite(secondsSince1970) || secondsSince1970 < kEarliest || secondsSince1970 > kLatest)
        fail(what + " would take the clock outside 0001-01-01T00:00:00Z to 9999-12-31T23:59:59Z");
}

}  // namespace PhoneClock
