#pragma once
#include <memory>

#include "CoreGraphics/CGImage.h"
#include "Foundation/NSData.h"
#include "Foundation/NSString.h"
#include "objc/NSObject.h"

// How the bitmap is turned to be seen upright, as a camera's EXIF orientation says.
enum UIImageOrientation : long {
    UIImageOrientationUp = 0,
    UIImageOrientationDown = 1,           // turned 180°
    UIImageOrientationLeft = 2,           // turned 90° counter-clockwise
    UIImageOrientationRight = 3,          // turned 90° clockwise
    UIImageOrientationUpMirrored = 4,     // mirrored left to right
    UIImageOrientationDownMirrored = 5,   // mirrored top to bottom
    UIImageOrientationLeftMirrored = 6,   // mirrored, then turned 90° counter-clockwise
    UIImageOrientationRightMirrored = 7,  // mirrored, then turned 90° clockwise
};

class UIImage : public NSObject {
public:
    // PNG or JPEG data; a JPEG's EXIF orientation becomes the image's. Null when the data is
    // neither, cannot be decoded, or would need a bitmap beyond CGImage::kMaximumBytes.
    static std::shared_ptr<UIImage> imageWithData(const std::shared_ptr<NSData>& data);
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const NSString& path);
    static std::shared_ptr<UIImage> imageWithCGImage_scale_orientation(const CGImageRef& image, CGFloat scale,
                                                                       UIImageOrientation orientation);

    CGImageRef CGImage() const { return bitmap_; }
    // In points, upright: a bitmap turned by a quarter shows its height as its width.
    CGSize size() const;
    CGFloat scale() const { return scale_; }
    UIImageOrientation imageOrientation() const { return orientation_; }

    // Draws the image upright, stretched to the rectangle, into the current image context.
    void drawInRect(const CGRect& rect) const;
    // The bitmap as it is seen: the orientation applied.
    CGImageRef uprightBitmap() const;

    std::string description() const override;

private:
    CGImageRef bitmap_;
    CGFloat scale_ = 1;
    UIImageOrientation orientation_ = UIImageOrientationUp;
};
