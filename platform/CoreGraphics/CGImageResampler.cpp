#include "CGImageResampler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t kChannels = CGImage::kBytesPerPixel;

void addAreaTaps(CGImageResampler::Taps& taps, std::size_t sourceLength, std::size_t targetLength, std::size_t i) {
    const double ratio = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
    const double start = static_cast<double>(i) * ratio, end = static_cast<double>(i + 1) * ratio;
    const auto first = static_cast<std::size_t>(std::floor(start));
    const auto last = std::min(sourceLength, static_cast<std::size_t>(std::ceil(end)));
    taps.first.push_back(first);
    for (std::size_t k = first; k < last; ++k) {
        const double covered = std::min(end, static_cast<double>(k + 1)) - std::max(start, static_cast<double>(k));
        taps.weights.push_back(static_cast<float>(covered / ratio));
    }
}

void addBilinearTaps(CGImageResampler::Taps& taps, std::size_t sourceLength, std::size_t targetLength, std::size_t i) {
    const double ratio = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
    const double centre = std::clamp((static_cast<double>(i) + 0.5) * ratio - 0.5, 0.0, static_cast<double>(sourceLength - 1));
    const auto first = static_cast<std::size_t>(centre);
    const double fraction = centre - static_cast<double>(first);
    taps.first.push_back(first);
    taps.weights.push_back(static_cast<float>(1 - fraction));
    if (fraction > 0 && first + 1 < sourceLength) taps.weights.push_back(static_cast<float>(fraction));
}

// Source over: the new pixel, then what shows through it.
inline std::uint8_t over(float source, std::uint8_t sourceAlpha, std::uint8_t below) {
    const float value = source + static_cast<float>(below) * static_cast<float>(255 - sourceAlpha) / 255.0f;
    return static_cast<std::uint8_t>(std::min(255.0f, value + 0.5f));
}

inline std::uint8_t rounded(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

// One target row's worth of source rows, blended by the vertical taps.
void blendRows(const CGImage& source, const CGImageResampler::Taps& rows, std::size_t i, std::vector<float>& out) {
    const std::size_t n = source.bytesPerRow();
    float* acc = out.data();
    const std::size_t count = rows.offset[i + 1] - rows.offset[i];
    for (std::size_t t = 0; t < count; ++t) {
        const float w = rows.weights[rows.offset[i] + t];
        const std::uint8_t* src = source.row(rows.first[i] + t);
        if (t == 0)
            for (std::size_t j = 0; j < n; ++j) acc[j] = w * static_cast<float>(src[j]);
        else
            for (std::size_t j = 0; j < n; ++j) acc[j] += w * static_cast<float>(src[j]);
    }
}

// The blended row narrowed or widened by the horizontal taps into the target row.
void blendColumns(const std::vector<float>& row, const CGImageResampler::Taps& columns, std::uint8_t* target,
                  std::size_t begin, std::size_t end) {
    for (std::size_t x = begin; x < end; ++x) {
        const std::size_t i = x - begin;
        float sum[kChannels] = {0, 0, 0, 0};
        const float* src = row.data() + columns.first[i] * kChannels;
        const float* w = columns.weights.data() + columns.offset[i];
        const std::size_t count = columns.offset[i + 1] - columns.offset[i];
        for (std::size_t t = 0; t < count; ++t)
            for (std::size_t c = 0; c < kChannels; ++c) sum[c] += w[t] * src[t * kChannels + c];
        std::uint8_t* pixel = target + x * kChannels;
        const std::uint8_t alpha = rounded(sum[3]);
        if (alpha == 255) {
            for (std::size_t c = 0; c < kChannels; ++c) pixel[c] = rounded(sum[c]);
        } else {
            for (std::size_t c = 0; c < kChannels; ++c) pixel[c] = over(sum[c], alpha, pixel[c]);
        }
    }
}

// The visible part [begin, end) of a span that starts at origin and runs length pixels.
std::pair<std::size_t, std::size_t> visible(long origin, long length, std::size_t limit) {
    const long begin = std::clamp(origin, 0L, static_cast<long>(limit));
    const long end = std::clamp(origin + length, 0L, static_cast<long>(limit));
    return {static_cast<std::size_t>(begin), static_cast<std::size_t>(std::max(begin, end))};
}
}  // namespace

CGImageResampler::Taps CGImageResampler::taps(std::size_t sourceLength, std::size_t targetLength, std::size_t begin,
                                              std::size_t end) {
    Taps taps;
    taps.offset.push_back(0);
    for (std::size_t i = begin; i < end; ++i) {
        if (targetLength < sourceLength)
            addAreaTaps(taps, sourceLength, targetLength, i);
        else
            addBilinearTaps(taps, sourceLength, targetLength, i);
        taps.offset.push_back(taps.weights.size());
    }
    return taps;
}

void CGImageResampler::draw(const CGImage& source, CGImage& target, const Area& area) {
    if (source.width == 0 || source.height == 0 || area.width <= 0 || area.height <= 0) return;
    const auto [left, right] = visible(area.left, area.width, target.width);
    const auto [top, bottom] = visible(area.top, area.height, target.height);
    if (left == right || top == bottom) return;
    const auto toArea = [](std::size_t pixel, long origin) { return static_cast<std::size_t>(static_cast<long>(pixel) - origin); };
    const Taps rows = taps(source.height, static_cast<std::size_t>(area.height), toArea(top, area.top), toArea(bottom, area.top));
    const Taps columns =
        taps(source.width, static_cast<std::size_t>(area.width), toArea(left, area.left), toArea(right, area.left));
    std::vector<float> row(source.bytesPerRow());
    for (std::size_t y = top; y < bottom; ++y) {
        blendRows(source, rows, y - top, row);
        blendColumns(row, columns, target.row(y), left, right);
    }
}
