#include "CGContext.h"

#include <algorithm>
#include <cmath>

#include "CGImageResampler.h"

CGContextRef CGBitmapContextCreate(std::size_t width, std::size_t height) {
    auto bitmap = CGImage::create(width, height);
    if (!bitmap) return nullptr;
    auto context = std::make_shared<CGContext>();
    context->bitmap = std::move(bitmap);
    return context;
}

// The image shares the bitmap until the context draws again, when the context takes a copy: the
// usual last step, an image of what was drawn, then the context closed, copies nothing.
CGImageRef CGBitmapContextCreateImage(const CGContextRef& context) { return context ? context->bitmap : nullptr; }

std::size_t CGBitmapContextGetWidth(const CGContextRef& context) { return context ? context->bitmap->width : 0; }
std::size_t CGBitmapContextGetHeight(const CGContextRef& context) { return context ? context->bitmap->height : 0; }

void CGContextSetRGBFillColor(const CGContextRef& context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    if (context) context->fillColor = {red, green, blue, alpha};
}

namespace {
CGImage& drawnInto(CGContext& context) {
    if (context.bitmap.use_count() > 1) context.bitmap = std::make_shared<CGImage>(*context.bitmap);
    return *context.bitmap;
}

// Pixel edges of a rectangle, rounded to the nearest pixel, in the context's area.
CGImageResampler::Area pixelArea(const CGRect& rect) {
    const auto edge = [](CGFloat v) { return static_cast<long>(std::lround(std::clamp(v, -1e15, 1e15))); };
    const long left = edge(rect.origin.x), top = edge(rect.origin.y);
    return {left, top, edge(rect.origin.x + rect.size.width) - left, edge(rect.origin.y + rect.size.height) - top};
}
}  // namespace

void CGContextFillRect(const CGContextRef& context, const CGRect& rect) {
    if (!context) return;
    const CGColor& c = context->fillColor;
    auto dot = CGImage::create(1, 1);
    const auto byte = [](CGFloat v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const CGFloat alpha = std::clamp(c.alpha, 0.0, 1.0);
    dot->pixels = {byte(c.red * alpha), byte(c.green * alpha), byte(c.blue * alpha), byte(alpha)};
    CGImageResampler::draw(*dot, drawnInto(*context), pixelArea(rect));
}

void CGContextDrawImage(const CGContextRef& context, const CGRect& rect, const CGImageRef& image) {
    if (context && image) CGImageResampler::draw(*image, drawnInto(*context), pixelArea(rect));
}
