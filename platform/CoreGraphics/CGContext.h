#pragma once
// A bitmap drawing context. Coordinates are pixels with the origin at the top left, as UIKit
// draws; everything is composited "source over" what is already there.
#include <memory>

#include "CGColor.h"
#include "CGImage.h"

struct CGContext {
    std::shared_ptr<CGImage> bitmap;
    CGColor fillColor{0, 0, 0, 1};
};

using CGContextRef = std::shared_ptr<CGContext>;

// Fully transparent at first; null when the bitmap cannot be made.
CGContextRef CGBitmapContextCreate(std::size_t width, std::size_t height);
// What the context holds now; later drawing does not change it.
CGImageRef CGBitmapContextCreateImage(const CGContextRef& context);
std::size_t CGBitmapContextGetWidth(const CGContextRef& context);
std::size_t CGBitmapContextGetHeight(const CGContextRef& context);

void CGContextSetRGBFillColor(const CGContextRef& context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextFillRect(const CGContextRef& context, const CGRect& rect);
// The image stretched to the rectangle: averaged over the covered area along an axis where it
// shrinks, interpolated bilinearly where it grows.
void CGContextDrawImage(const CGContextRef& context, const CGRect& rect, const CGImageRef& image);
