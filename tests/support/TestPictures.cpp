/*
 * Draws a picture with a known colour in each corner, writes it as PNG or JPEG, and reads single
 * pixels back for comparison. A test usually draws with quarters, writes a file, lets the app or
 * read decode it, then passes pixel's result to near. The JPEG path can add an orientation tag
 * without turning the stored pixels, so the reader has to apply it.
 */
#include "TestPictures.h"

#include <cstdlib>

#include "UIKit/UIGraphics.h"
#include "UIKit/UIImageRepresentation.h"

namespace TestPictures {

std::shared_ptr<UIImage> quarters(std::size_t width, std::size_t height) {
    UIGraphicsBeginImageContext(CGSizeMake(static_cast<CGFloat>(width), static_cast<CGFloat>(height)));
    auto context = UIGraphicsGetCurrentContext();
    // Even sizes put the borders between pixels: a width of 40 splits at 20. An odd width of 5
    // would split at 2.5, inside a pixel.
    const CGFloat w = static_cast<CGFloat>(width) / 2, h = static_cast<CGFloat>(height) / 2;
    const struct {
        CGRect rect;
        RGB colour;
    } parts[] = {{CGRectMake(0, 0, w, h), kRed}, {CGRectMake(w, 0, w, h), kGreen},
                 {CGRectMake(0, h, w, h), kBlue}, {CGRectMake(w, h, w, h), kWhite}};
    for (const auto& part : parts) {
        CGContextSetRGBFillColor(context, part.colour[0] / 255.0, part.colour[1] / 255.0, part.colour[2] / 255.0, 1);
        CGContextFillRect(context, part.rect);
    }
    // The image must be taken while the context is still current, so before it is ended.
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return picture;
}

std::string writePNG(const std::shared_ptr<UIImage>& picture, const std::string& path) {
    UIImagePNGRepresentation(picture)->writeToFile_atomically(path, true);
    return path;
}

namespace {
// An APP1 segment holding a big-endian TIFF header and one IFD with the orientation tag.
std::vector<std::uint8_t> exifSegment(int orientation) {
    // The offset 8 counts from the first 'M', not from "Exif". The orientation is a two-byte value
    // at the front of a four-byte field, hence the two zeros after it.
    const std::vector<std::uint8_t> payload = {
        'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2A, 0, 0, 0, 8,                                   // header
        0, 1,                                                                                   // one entry
        0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, static_cast<std::uint8_t>(orientation), 0, 0,         // orientation
        0, 0, 0, 0};                                                                            // no next IFD
    // The length counts its own two bytes but not the marker: 32 bytes of payload give 34. It fits
    // the low byte, so the high one is fixed at 0.
    std::vector<std::uint8_t> segment = {0xFF, 0xE1, 0, static_cast<std::uint8_t>(payload.size() + 2)};
    segment.insert(segment.end(), payload.begin(), payload.end());
    return segment;
}
}  // namespace

std::string writeJPEG(const std::shared_ptr<UIImage>& picture, const std::string& path, int exifOrientation) {
    std::vector<std::uint8_t> bytes = UIImageJPEGRepresentation(picture, 1.0)->bytes();
    // Zero means no tag, and the encoder's bytes are written unchanged.
    if (exifOrientation) {
        const auto segment = exifSegment(exifOrientation);
        bytes.insert(bytes.begin() + 2, segment.begin(), segment.end());  // right after the start marker
    }
    NSData::dataWithBytes(bytes)->writeToFile_atomically(path, true);
    return path;
}

std::shared_ptr<UIImage> read(const std::string& path) { return UIImage::imageWithContentsOfFile(path); }

std::array<int, 4> pixel(const UIImage& picture, std::size_t x, std::size_t y) {
    // Coordinates count in the upright picture, and nothing checks them, so x and y must lie
    // inside it. The local keeps the bitmap alive while p points into it.
    const auto bitmap = picture.uprightBitmap();
    const std::uint8_t* p = bitmap->row(y) + x * CGImage::kBytesPerPixel;
    return {p[0], p[1], p[2], p[3]};
}

bool near(const std::array<int, 4>& pixel, const RGB& colour, int tolerance) {
    // At the default tolerance of 12, a channel of 243 passes for 255 and 242 does not, which
    // leaves room for JPEG loss. Alpha gets no such room and must be exactly 255.
    for (int c = 0; c < 3; ++c)
        if (std::abs(pixel[static_cast<std::size_t>(c)] - colour[static_cast<std::size_t>(c)]) > tolerance) return false;
    return pixel[3] == 255;
}

}  // namespace TestPictures
