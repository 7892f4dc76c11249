#include "CGImageResampler.h"

#include <algorithm>
#include <array>
#include <vector>

#include "CGResamplingAxis.h"

namespace {
constexpr std::size_t kChannels = CGImage::kBytesPerPixel;
using Tap = CGResamplingAxis::Tap;

// A byte blended by one axis's weights keeps kBetweenBits of fraction for the other axis: the
// blend is at most 255 * kOne < 2^22, its narrowed form fits 16 bits, and the second blend,
// at most 255 << kSumBits, fits 32.
constexpr int kBetweenBits = 8;
constexpr int kNarrowing = CGResamplingAxis::kWeightBits - kBetweenBits;
constexpr int kSumBits = CGResamplingAxis::kWeightBits + kBetweenBits;

inline std::uint16_t narrowed(std::uint32_t blend) {
    return static_cast<std::uint16_t>((blend + (1u << (kNarrowing - 1))) >> kNarrowing);
}

inline std::uint32_t toByte(std::uint64_t sum) { return static_cast<std::uint32_t>((sum + (1u << (kSumBits - 1))) >> kSumBits); }

// A finished target pixel from its four sums; source over what is there unless it is opaque.
inline void put(const std::uint32_t sum[kChannels], std::uint8_t* pixel) {
    const std::uint32_t alpha = toByte(sum[3]);
    if (alpha >= 255) {
        for (std::size_t c = 0; c < kChannels; ++c) pixel[c] = static_cast<std::uint8_t>(std::min(255u, toByte(sum[c])));
        return;
    }
    for (std::size_t c = 0; c < kChannels; ++c) {
        const std::uint64_t below = (std::uint64_t{pixel[c]} * (255 - alpha) << kSumBits) / 255;
        pixel[c] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255, toByte(sum[c] + below)));
    }
}

// The source rows of one tap blended into one row of `length` samples from `offset` on.
void blendRows(const CGImage& source, const Tap& tap, std::size_t offset, std::size_t length, std::uint32_t* blend,
               std::uint16_t* out) {
    for (std::size_t t = 0; t < tap.count; ++t) {
        const std::uint32_t w = tap.weights[t];
        const std::uint8_t* src = source.row(tap.first + t) + offset;
        if (t == 0)
            for (std::size_t j = 0; j < length; ++j) blend[j] = w * src[j];
        else
            for (std::size_t j = 0; j < length; ++j) blend[j] += w * src[j];
    }
    for (std::size_t j = 0; j < length; ++j) out[j] = narrowed(blend[j]);
}

// One row of samples narrowed or widened along the row by the columns' taps; `begin` is the
// first source column the row holds. Each target pixel goes to `finish` with its sums or blends.
template <class Sample, class Finish>
void blendColumns(const Sample* row, std::size_t begin, const CGResamplingAxis& columns, Finish finish) {
    CGResamplingAxis::Walk walk(columns);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Tap tap = walk.next();
        std::uint32_t sum[kChannels] = {0, 0, 0, 0};
        const Sample* src = row + (tap.first - begin) * kChannels;
        for (std::size_t t = 0; t < tap.count; ++t) {
            const std::uint32_t w = tap.weights[t];
            for (std::size_t c = 0; c < kChannels; ++c) sum[c] += w * src[t * kChannels + c];
        }
        finish(x, sum);
    }
}

struct Passes {
    const CGImage& source;
    CGImage& target;
    std::size_t left, top;
    const CGResamplingAxis& columns;
    const CGResamplingAxis& rows;

    // Rows first: each target row's source rows blended over the columns it reads, then narrowed.
    void rowsFirst() const {
        const std::size_t offset = columns.sourceBegin() * kChannels;
        const std::size_t length = (columns.sourceEnd() - columns.sourceBegin()) * kChannels;
        std::vector<std::uint32_t> blend(length);
        std::vector<std::uint16_t> between(length);
        CGResamplingAxis::Walk walk(rows);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            blendRows(source, walk.next(), offset, length, blend.data(), between.data());
            std::uint8_t* out = target.row(top + y) + left * kChannels;
            blendColumns(between.data(), columns.sourceBegin(), columns,
                         [out](std::size_t x, const std::uint32_t* sum) { put(sum, out + x * kChannels); });
        }
    }

    // Columns first: each source row the growing rows read is narrowed once, and kept while the
    // target rows still read it (two at most).
    void columnsFirst() const {
        const std::size_t length = columns.size() * kChannels;
        std::array<std::vector<std::uint16_t>, 2> kept = {std::vector<std::uint16_t>(length), std::vector<std::uint16_t>(length)};
        std::array<std::size_t, 2> keptRow = {SIZE_MAX, SIZE_MAX};
        const auto narrowedRow = [&](std::size_t sourceRow) -> const std::uint16_t* {
            for (std::size_t k = 0; k < 2; ++k)
                if (keptRow[k] == sourceRow) return kept[k].data();
            const std::size_t k = keptRow[0] == sourceRow - 1 ? 1 : 0;
            std::uint16_t* into = kept[k].data();
            blendColumns(source.row(sourceRow), 0, columns, [into](std::size_t x, const std::uint32_t* blend) {
                for (std::size_t c = 0; c < kChannels; ++c) into[x * kChannels + c] = narrowed(blend[c]);
            });
            keptRow[k] = sourceRow;
            return into;
        };
        CGResamplingAxis::Walk walk(rows);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            const Tap tap = walk.next();
            const std::uint16_t* upper = narrowedRow(tap.first);
            const std::uint16_t* lower = tap.count > 1 ? narrowedRow(tap.first + 1) : upper;
            const std::uint32_t wUpper = tap.weights[0], wLower = tap.count > 1 ? tap.weights[1] : 0;
            std::uint8_t* out = target.row(top + y) + left * kChannels;
            for (std::size_t x = 0; x < columns.size(); ++x) {
                std::uint32_t sum[kChannels];
                for (std::size_t c = 0; c < kChannels; ++c) {
                    const std::size_t j = x * kChannels + c;
                    sum[c] = wUpper * upper[j] + wLower * lower[j];
                }
                put(sum, out + x * kChannels);
            }
        }
    }

    // Multiply-adds of each order; a step along a row costs about twice one down the rows.
    bool columnsFirstIsCheaper() const {
        if (rows.shrinks()) return false;
        const double width = static_cast<double>(columns.size()), height = static_cast<double>(rows.size());
        const double span = static_cast<double>(columns.sourceEnd() - columns.sourceBegin());
        const double sourceRows = static_cast<double>(rows.sourceEnd() - rows.sourceBegin());
        const double across = static_cast<double>(columns.widestTap()), down = static_cast<double>(rows.widestTap());
        const double rowsFirstCost = height * down * span + 2 * height * width * across;
        const double columnsFirstCost = 2 * sourceRows * width * across + height * width * down;
        return columnsFirstCost < rowsFirstCost;
    }
};

// The visible part [begin, end) of a span that starts at origin and runs length pixels.
std::pair<std::size_t, std::size_t> visible(long origin, long length, std::size_t limit) {
    const long begin = std::clamp(origin, 0L, static_cast<long>(limit));
    const long end = std::clamp(origin + length, 0L, static_cast<long>(limit));
    return {static_cast<std::size_t>(begin), static_cast<std::size_t>(std::max(begin, end))};
}
}  // namespace

void CGImageResampler::draw(const CGImage& source, CGImage& target, const Area& area) {
    if (source.width == 0 || source.height == 0 || area.width <= 0 || area.height <= 0) return;
    const auto [left, right] = visible(area.left, area.width, target.width);
    const auto [top, bottom] = visible(area.top, area.height, target.height);
    if (left == right || top == bottom) return;
    const auto toArea = [](std::size_t pixel, long origin) { return static_cast<std::size_t>(static_cast<long>(pixel) - origin); };
    const CGResamplingAxis rows(source.height, static_cast<std::size_t>(area.height), toArea(top, area.top),
                                toArea(bottom, area.top));
    const CGResamplingAxis columns(source.width, static_cast<std::size_t>(area.width), toArea(left, area.left),
                                   toArea(right, area.left));
    const Passes passes{source, target, left, top, columns, rows};
    if (passes.columnsFirstIsCheaper())
        passes.columnsFirst();
    else
        passes.rowsFirst();
}
