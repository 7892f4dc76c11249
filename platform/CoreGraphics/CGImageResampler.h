#pragma once
// Stretches a bitmap to a rectangle of another in two separable passes, in integer arithmetic
// throughout (CGResamplingAxis has the weights). Along an axis that shrinks, each target pixel
// is the average of the source area it covers, partial pixels weighted by the part covered;
// along an axis that grows, it is interpolated bilinearly between the nearest source pixel
// centres. Neither aliases.
//
// Which pass comes first is chosen by the work it saves: blending source rows first reads each
// of the target's rows' source rows across the whole span it needs, which a tall target from a
// wide source makes too much; narrowing each source row first does it once per source row.
// Either way the working memory is a few rows, of the source or of the target.
#include <cstddef>

#include "CGImage.h"

class CGImageResampler {
public:
    // The target area in target pixels: [left, left + width) x [top, top + height), which may
    // reach outside the target; only the part inside is written, composited source over.
    struct Area {
        long left, top, width, height;
    };
    static void draw(const CGImage& source, CGImage& target, const Area& area);
};
