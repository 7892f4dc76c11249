/*
 * Keeps nested image contexts on one static stack that the functions here share. Begin pushes, end
 * pops, and drawing or capture uses the top entry, so each begin needs its own end.
 */
#include "UIGraphics.h"

#include <vector>

#include "UIImage.h"

namespace {
std::vector<CGContextRef>& contexts() {
    static std::vector<CGContextRef> stack;
    return stack;
}
}  // namespace

void UIGraphicsBeginImageContext(const CGSize& size) {
    const std::size_t width = CGImage::pixelsFor(size.width), height = CGImage::pixelsFor(size.height);
    // An unusable size still pushes a null, so the matching end removes that and not an outer
    // context.
    contexts().push_back(width && height ? CGBitmapContextCreate(width, height) : nullptr);
}

CGContextRef UIGraphicsGetCurrentContext() { return contexts().empty() ? nullptr : contexts().back(); }

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    return UIImage::imageWithCGImage_scale_orientation(CGBitmapContextCreateImage(UIGraphicsGetCurrentContext()), 1,
                                                       UIImageOrientationUp);
}

void UIGraphicsEndImageContext() {
    if (!contexts().empty()) contexts().pop_back();
}

void UIGraphicsResetImageContexts() { contexts().clear(); }
