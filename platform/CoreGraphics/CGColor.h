#pragma once
#include <memory>

#include "CGGeometry.h"

// An RGB colour with alpha, each component from 0 to 1.
struct CGColor {
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const CGColor&) const = default;
};

using CGColorRef = std::shared_ptr<const CGColor>;
