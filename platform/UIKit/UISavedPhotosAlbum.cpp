/*
 * Stores pictures as numbered PNG files and lists those that were written. The UIKit-style
 * function at the end hands its image to the shared album and ignores the other arguments and the
 * result.
 */
#include "UISavedPhotosAlbum.h"

#include <cstdio>

#include "CoreGraphics/CGContext.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "UIImageRepresentation.h"

UISavedPhotosAlbum& UISavedPhotosAlbum::shared() {
    static UISavedPhotosAlbum album;
    return album;
}

bool UISavedPhotosAlbum::addPicture(const std::shared_ptr<UIImage>& image) {
    if (!image) return false;
    // The pixels are turned upright first, so the file and the listed width and height agree.
    auto upright = UIImage::imageWithCGImage_scale_orientation(image->uprightBitmap(), 1, UIImageOrientationUp);
    auto data = UIImagePNGRepresentation(upright);
    if (!data) return false;
    const std::string folder = stringByAppendingPathComponent(NSHomeDirectory(), "Media/DCIM/100APPLE");
    NSFileManager::defaultManager()->createDirectoryAtPath_withIntermediateDirectories_attributes_error(folder, true,
                                                                                                         nullptr, nullptr);
    char name[32];
    // The number comes from the list: after three pictures the next file is IMG_0004.PNG.
    std::snprintf(name, sizeof name, "IMG_%04zu.PNG", pictures_.size() + 1);
    const std::string path = stringByAppendingPathComponent(folder, name);
    if (!data->writeToFile_atomically(path, true)) return false;
    // Listed only once the file is written, so a failed write uses up no number.
    pictures_.push_back({path, upright->CGImage()->width, upright->CGImage()->height});
    return true;
}

void UIImageWriteToSavedPhotosAlbum(const std::shared_ptr<UIImage>& image, const id&, const SEL&, void*) {
    UISavedPhotosAlbum::shared().addPicture(image);
}
