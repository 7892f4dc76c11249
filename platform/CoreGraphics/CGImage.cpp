/*
 * Makes zeroed bitmaps within a byte limit, turns lengths into pixel counts, checks opacity and
 * crops. Cropping clamps the rectangle to the image first, then either shares the source or copies
 * rows into a new bitmap.
 */
#include "CGImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

std::shared_ptr<CGImage> CGImage::create(std::size_t width, std::size_t height) {
    if (width == 0 || height == 0) return nullptr;
    // Dividing avoids the overflow that width * height * 4 could hit. The limit is 134217728
    // pixels, so a height of 65536 allows a width up to 2048.
    if (width > kMaximumBytes / kBytesPerPixel / height) return nullptr;
    auto image = std::make_shared<CGImage>();
    image->width = width;
    image->height = height;
    image->pixels.assign(width * height * kBytesPerPixel, 0);
    return image;
}

std::size_t CGImage::pixelsFor(CGFloat length) {
    // Written as a negation so that NaN gives 0 too; 320.2 gives 321.
    if (!(length >= 1) || length > static_cast<CGFloat>(kMaximumBytes)) return 0;
    return static_cast<std::size_t>(std::ceil(length));
}

bool CGImage::isOpaque() const {
    std::uint8_t all = 0xFF;
    // Alpha is every fourth byte from index 3; one value below 255 clears a bit for good.
    for (std::size_t i = 3; i < pixels.size(); i += kBytesPerPixel) all &= pixels[i];
    return all == 0xFF;
}

CGImageRef CGImageCreateWithImageInRect(const CGImageRef& image, const CGRect& rect) {
    if (!image) return nullptr;
    const double left = std::max(0.0, std::floor(rect.origin.x));
    const double top = std::max(0.0, std::floor(rect.origin.y));
    // An x of 1.5 and width of 2 cover columns 1 to 3: left is 1, right is 4, exclusive.
    const double right = std::min(static_cast<double>(image->width), std::ceil(rect.origin.x + rect.size.width));
    const double bottom = std::min(static_cast<double>(image->height), std::ceil(rect.origin.y + rect.size.height));
    if (!(right > left && bottom > top)) return nullptr;
    // Images never change once made, so the whole of one is the image itself.
    if (left == 0 && top == 0 && right == static_cast<double>(image->width) && bottom == static_cast<double>(image->height))
        return image;
    auto part = CGImage::create(static_cast<std::size_t>(right - left), static_cast<std::size_t>(bottom - top));
    const auto x = static_cast<std::size_t>(left), y = static_cast<std::size_t>(top);
    // Goes row by row because a source row may be longer than the part's.
    for (std::size_t row = 0; row < part->height; ++row)
        std::memcpy(part->row(row), image->row(y + row) + x * CGImage::kBytesPerPixel, part->bytesPerRow());
    return part;
}
