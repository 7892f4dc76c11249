// UIImage from PNG data (libpng), JPEG data (libjpeg-turbo) and a JPEG's EXIF orientation (libexif).
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <libexif/exif-data.h>
#include <png.h>

#include "JPEGErrorJump.h"
#include "UIImage.h"

namespace {
// Multiplies each colour by alpha / 255, rounded to nearest by the added 127: colour 200 at alpha
// 128 gives 25727 / 255 = 100. Opaque pixels would come out unchanged, so they are skipped.
void premultiply(CGImage& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += CGImage::kBytesPerPixel) {
        const unsigned alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
    }
}

CGImageRef decodePNG(const std::vector<std::uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return nullptr;
    // Set between the two reads: the first fills in the file's own format, and the second converts
    // to the one found here.
    png.format = PNG_FORMAT_RGBA;
    auto image = CGImage::create(png.width, png.height);
    // A row stride of 0 means rows packed without gaps, as the pixel buffer must be. When no
    // bitmap could be made, the finishing read never runs, so the png state has to be freed by
    // hand.
    if (!image || !png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return nullptr;
    }
    premultiply(*image);
    return image;
}

// Reads the scan lines into image, which is made once the header tells the size. No object
// with a destructor is made between setjmp and the library's calls.
bool readJPEG(const std::vector<std::uint8_t>& bytes, std::shared_ptr<CGImage>& image) {
    jpeg_decompress_struct info{};
    JPEGErrorJump error{};
    info.err = error.install();
    // An error inside the library returns here with a nonzero value. The bitmap belongs to the
    // caller and may be partly filled by then, so it counts only when the result is true.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must follow the header read, which sets a default colour space, and precede the start of
    // decompression. The library fills the fourth byte with 255, so JPEG pixels need no
    // premultiplying.
    info.out_color_space = JCS_EXT_RGBA;
    image = CGImage::create(info.image_width, info.image_height);
    if (!image) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    // jpeg_read_scanlines advances output_scanline itself, which is what ends the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->row(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

UIImageOrientation exifOrientation(const std::vector<std::uint8_t>& bytes) {
    ExifData* exif = exif_data_new_from_data(bytes.data(), static_cast<unsigned>(bytes.size()));
    if (!exif) return UIImageOrientationUp;
    int value = 1;
    if (ExifEntry* entry = exif_data_get_entry(exif, EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1)
        value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
    // The entry belongs to the EXIF data, so its value is read out before this release.
    exif_data_unref(exif);
    // EXIF numbers 1 to 8, in the order UIKit names them.
    static constexpr UIImageOrientation byExif[] = {
        UIImageOrientationUp,           UIImageOrientationUp,          UIImageOrientationUpMirrored,
        UIImageOrientationDown,         UIImageOrientationDownMirrored, UIImageOrientationLeftMirrored,
        UIImageOrientationRight,        UIImageOrientationRightMirrored, UIImageOrientationLeft};
    // Value 3 gives Down, 6 Right and 8 Left; 0 or 9 falls back to Up. The table's first entry
    // only fills index 0.
    return value >= 1 && value <= 8 ? byExif[value] : UIImageOrientationUp;
}

bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}
}  // namespace

// Chooses the decoder by the leading bytes, not by a file name. A failed PNG decode passes through
// the factory as null. JPEG pixels stay as stored, with the EXIF turn kept beside them as the
// orientation.
std::shared_ptr<UIImage> UIImage::imageWithData(const std::shared_ptr<NSData>& data) {
    if (!data) return nullptr;
    const auto& bytes = data->bytes();
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}))
        return imageWithCGImage_scale_orientation(decodePNG(bytes), 1, UIImageOrientationUp);
    if (!startsWith(bytes, {0xFF, 0xD8, 0xFF})) return nullptr;
    // Inside UIImage the plain name CGImage means the member function, so the type needs the
    // leading colons.
    std::shared_ptr<::CGImage> image;
    if (!readJPEG(bytes, image)) return nullptr;
    return imageWithCGImage_scale_orientation(image, 1, exifOrientation(bytes));
}
