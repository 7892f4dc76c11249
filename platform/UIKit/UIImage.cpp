/*
 * Pairs a stored bitmap with a scale and an orientation, leaving the pixels as they were decoded.
 * The factories end in imageWithCGImage_scale_orientation, which makes the three values valid. The
 * orientation is worked out only when needed: size() swaps the sides, and drawInRect gets turned
 * pixels from uprightBitmap().
 */
#include "UIImage.h"

#include <cmath>
#include <cstring>

#include "CoreGraphics/CGContext.h"
#include "UIGraphics.h"

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const NSString& path) {
    return imageWithData(NSData::dataWithContentsOfFile(path));
}

std::shared_ptr<UIImage> UIImage::imageWithCGImage_scale_orientation(const CGImageRef& image, CGFloat scale,
                                                                     UIImageOrientation orientation) {
    // A null bitmap gives a null image, so callers can pass on a failed decode unchecked, and the
    // other methods can use bitmap_ without a test.
    if (!image) return nullptr;
    auto made = alloc<UIImage>();
    made->bitmap_ = image;
    // Zero, negative and NaN scales all fail this test and become 1; size() divides by the scale.
    made->scale_ = scale > 0 ? scale : 1;
    made->orientation_ = orientation >= UIImageOrientationUp && orientation <= UIImageOrientationRightMirrored
                             ? orientation
                             : UIImageOrientationUp;
    return made;
}

namespace {
bool turnedByAQuarter(UIImageOrientation orientation) {
    return orientation == UIImageOrientationLeft || orientation == UIImageOrientationRight ||
           orientation == UIImageOrientationLeftMirrored || orientation == UIImageOrientationRightMirrored;
}

// Where the upright pixel (u, v) lies in a bitmap of width w and height h.
std::pair<std::size_t, std::size_t> rawPixel(UIImageOrientation orientation, std::size_t u, std::size_t v, std::size_t w,
                                             std::size_t h) {
    // w and h are the stored bitmap's sides. A 4 by 2 bitmap turned Left is seen as 2 by 4:
    // upright (0, 0) comes from stored (3, 0), and (1, 3) from (0, 1).
    switch (orientation) {
        case UIImageOrientationDown: return {w - 1 - u, h - 1 - v};
        case UIImageOrientationLeft: return {w - 1 - v, u};
        case UIImageOrientationRight: return {v, h - 1 - u};
        case UIImageOrientationUpMirrored: return {w - 1 - u, v};
        case UIImageOrientationDownMirrored: return {u, h - 1 - v};
        case UIImageOrientationLeftMirrored: return {v, u};
        case UIImageOrientationRightMirrored: return {w - 1 - v, h - 1 - u};
        default: return {u, v};
    }
}
}  // namespace

CGSize UIImage::size() const {
    const auto w = static_cast<CGFloat>(bitmap_->width) / scale_, h = static_cast<CGFloat>(bitmap_->height) / scale_;
    return turnedByAQuarter(orientation_) ? CGSizeMake(h, w) : CGSizeMake(w, h);
}

CGImageRef UIImage::uprightBitmap() const {
    // Up returns the stored bitmap itself; other orientations build a new one on every call, and
    // so on every draw.
    if (orientation_ == UIImageOrientationUp) return bitmap_;
    const bool quarter = turnedByAQuarter(orientation_);
    const std::size_t w = bitmap_->width, h = bitmap_->height;
    auto upright = CGImage::create(quarter ? h : w, quarter ? w : h);
    for (std::size_t v = 0; v < upright->height; ++v) {
        std::uint8_t* out = upright->row(v);
        for (std::size_t u = 0; u < upright->width; ++u, out += CGImage::kBytesPerPixel) {
            const auto [x, y] = rawPixel(orientation_, u, v, w, h);
            std::memcpy(out, bitmap_->row(y) + x * CGImage::kBytesPerPixel, CGImage::kBytesPerPixel);
        }
    }
    return upright;
}

void UIImage::drawInRect(const CGRect& rect) const {
    if (auto context = UIGraphicsGetCurrentContext()) CGContextDrawImage(context, rect, uprightBitmap());
}

std::string UIImage::description() const {
    const CGSize points = size();
    const auto number = [](CGFloat v) {
        std::string text = std::to_string(v);
        // std::to_string writes six decimals: 320.500000 becomes 320.5, and 320.000000 becomes
        // "320." and then 320. The point stops the erasing, so a whole number keeps its own zeros.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return "<UIImage> size {" + number(points.width) + ", " + number(points.height) + "} orientation " +
           std::to_string(orientation_) + " scale " + std::to_string(scale_);
}
