/*
 * Reads a JSON value as a 32-bit integer, handing texts to the text overload.
 */
#include "NSNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "NSString.h"

int intValue(const nlohmann::json& object) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (object.is_string()) return intValue(object.get<std::string>());
    if (object.is_boolean()) return object.get<bool>() ? 1 : 0;
    if (!object.is_number()) return 0;
    const double value = std::trunc(object.get<double>());
    // Clamped while still a double, because casting 3e9 straight to int would be undefined; it
    // gives 2147483647.
    return static_cast<int>(std::clamp(value, lowest, highest));
}
