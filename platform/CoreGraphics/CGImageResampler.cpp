#include "CGImageResampler.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "CGResamplingAxis.h"

namespace {
constexpr std::size_t kChannels = CGImage::kBytesPerPixel;
using Tap = CGResamplingAxis::Tap;

// A byte blended along one axis keeps kBetweenBits of fraction for the other: at most
// 255 << kBetweenBits, 16 bits; the second blend, at most 255 << kSumBits, fits 32.
constexpr int kBetweenBits = 7;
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

// The source rows of one tap blended into one row of `length` samples from `offset` on. Each
// product is the high half of a 16-bit multiply (the byte moved up by 8), which vector units do
// eight or more at a time: this is most of a photo's stretch. Each truncation costs under
// 1/128 of a level, so taps of many rows take the exact sum in 32 bits instead.
constexpr std::size_t kMostRowsTruncated = 16;

void blendRows(const CGImage& source, const Tap& tap, std::size_t offset, std::size_t length, std::uint32_t* blend,
               std::uint16_t* out) {
    static_assert(kNarrowing == 8, "a byte moved up by 8 times a weight, high half, has kBetweenBits of fraction");
    if (tap.count > kMostRowsTruncated) {
        for (std::size_t t = 0; t < tap.count; ++t) {
            const std::uint32_t w = tap.weights[t];
            const std::uint8_t* src = source.row(tap.first + t) + offset;
            for (std::size_t j = 0; j < length; ++j) blend[j] = (t == 0 ? 0 : blend[j]) + w * src[j];
        }
        for (std::size_t j = 0; j < length; ++j) out[j] = narrowed(blend[j]);
        return;
    }
    const auto product = [](std::uint8_t sample, std::uint16_t weight) {
        return static_cast<std::uint16_t>((std::uint32_t{static_cast<std::uint16_t>(sample << 8)} * weight) >> 16);
    };
    for (std::size_t t = 0; t < tap.count; ++t) {
        const std::uint16_t w = tap.weights[t];
        const std::uint8_t* src = source.row(tap.first + t) + offset;
        if (t == 0)
            for (std::size_t j = 0; j < length; ++j) out[j] = product(src[j], w);
        else
            for (std::size_t j = 0; j < length; ++j) out[j] = static_cast<std::uint16_t>(out[j] + product(src[j], w));
    }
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

// The blended rows' samples narrowed along the row into the target row. This is the other part
// of a photo's stretch; with SSE2 a pixel's four channels go at once, two taps per multiply-add
// (samples and weights each fit a signed 16 bits but for a lone weight of kOne, which has a
// path of its own).
void blendColumnsInto(const std::uint16_t* row, std::size_t begin, const CGResamplingAxis& columns, std::uint8_t* out) {
#if defined(__SSE2__)
    CGResamplingAxis::Walk walk(columns);
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi32(1 << (kSumBits - 1));
    const auto pixel = [row, begin](std::size_t k) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + (k - begin) * kChannels));
    };
    for (std::size_t x = 0; x < columns.size(); ++x, out += kChannels) {
        const Tap tap = walk.next();
        __m128i sum;
        if (tap.count == 1) {
            sum = _mm_slli_epi32(_mm_unpacklo_epi16(pixel(tap.first), zero), CGResamplingAxis::kWeightBits);
        } else {
            sum = zero;
            for (std::size_t t = 0; t < tap.count; t += 2) {
                const bool pair = t + 1 < tap.count;
                const __m128i samples = _mm_unpacklo_epi16(pixel(tap.first + t), pair ? pixel(tap.first + t + 1) : zero);
                const int weights = tap.weights[t] | (pair ? tap.weights[t + 1] << 16 : 0);
                sum = _mm_add_epi32(sum, _mm_madd_epi16(samples, _mm_set1_epi32(weights)));
            }
        }
        alignas(16) std::uint32_t sums[kChannels];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), sum);
        if (toByte(sums[3]) < 255) {
            put(sums, out);
            continue;
        }
        const __m128i bytes = _mm_srli_epi32(_mm_add_epi32(sum, half), kSumBits);
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, zero), zero);
        const int value = _mm_cvtsi128_si32(packed);
        std::memcpy(out, &value, kChannels);
    }
#else
    blendColumns(row, begin, columns, [out](std::size_t x, const std::uint32_t* sum) { put(sum, out + x * kChannels); });
#endif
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
        std::vector<std::uint32_t> blend(rows.widestTap() > kMostRowsTruncated ? length : 0);
        std::vector<std::uint16_t> between(length);
        CGResamplingAxis::Walk walk(rows);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            blendRows(source, walk.next(), offset, length, blend.data(), between.data());
            std::uint8_t* out = target.row(top + y) + left * kChannels;
            blendColumnsInto(between.data(), columns.sourceBegin(), columns, out);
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
