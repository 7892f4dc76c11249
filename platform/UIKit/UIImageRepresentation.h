#pragma once
// A picture's bitmap as file data. The bitmap is written as it is stored: the image's
// orientation is not applied. Null for a null picture or when encoding fails.
#include <memory>

#include "Foundation/NSData.h"
#include "UIImage.h"

// An opaque picture is written without an alpha channel; its decoded pixels are the same.
std::shared_ptr<NSData> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image);
// Quality from 0 (smallest) to 1 (best); transparency shows black.
std::shared_ptr<NSData> UIImageJPEGRepresentation(const std::shared_ptr<UIImage>& image, CGFloat compressionQuality);

// While set, PNG encoding gives no data, as when the encoder runs out of memory; for tests of
// what callers do then. Off as the phone starts; reset by setting it off.
void UIImagePNGRepresentationSetFailing(bool failing);
