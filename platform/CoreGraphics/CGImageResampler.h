#pragma once
// Stretches a bitmap to a rectangle of another in two separable passes (rows, then columns).
// Along an axis that shrinks, each target pixel is the average of the source area it covers,
// partial pixels weighted by the part covered; along an axis that grows, it is interpolated
// bilinearly between the nearest source pixel centres. Neither aliases.
#include <cstddef>
#include <vector>

#include "CGImage.h"

class CGImageResampler {
public:
    // The target area in target pixels: [left, left + width) x [top, top + height), which may
    // reach outside the target; only the part inside is written, composited source over.
    struct Area {
        long left, top, width, height;
    };
    static void draw(const CGImage& source, CGImage& target, const Area& area);

    // The source pixels that make up each target pixel of one axis, with their weights.
    struct Taps {
        std::vector<std::size_t> first;   // per target pixel
        std::vector<std::size_t> offset;  // into weights, per target pixel, plus one at the end
        std::vector<float> weights;
    };
    // Taps for the target pixels [begin, end) of an axis of targetLength pixels.
    static Taps taps(std::size_t sourceLength, std::size_t targetLength, std::size_t begin, std::size_t end);
};
