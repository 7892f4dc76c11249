#pragma once
// A bitmap image: 8-bit red, green, blue and alpha per pixel, colours premultiplied by alpha,
// rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "CGGeometry.h"

struct CGImage {
    std::size_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    static constexpr std::size_t kBytesPerPixel = 4;
    // The largest bitmap the phone makes: bigger ones are refused rather than risk running out.
    static constexpr std::size_t kMaximumBytes = std::size_t{512} << 20;

    // Fully transparent; null for an empty size or one beyond kMaximumBytes.
    static std::shared_ptr<CGImage> create(std::size_t width, std::size_t height);
    // The pixel count for a length in points at scale 1, or 0 when it cannot be a bitmap's.
    static std::size_t pixelsFor(CGFloat length);

    std::size_t bytesPerRow() const { return width * kBytesPerPixel; }
    std::uint8_t* row(std::size_t y) { return pixels.data() + y * bytesPerRow(); }
    const std::uint8_t* row(std::size_t y) const { return pixels.data() + y * bytesPerRow(); }
    bool isOpaque() const;
};

using CGImageRef = std::shared_ptr<const CGImage>;

inline std::size_t CGImageGetWidth(const CGImageRef& image) { return image ? image->width : 0; }
inline std::size_t CGImageGetHeight(const CGImageRef& image) { return image ? image->height : 0; }
// The part of the image inside the rectangle (pixels, rounded outward); null when none is, the
// image itself when all of it is.
CGImageRef CGImageCreateWithImageInRect(const CGImageRef& image, const CGRect& rect);
