// Pictures: decoding, turning, stretching into bitmap contexts and encoding.
#include <gtest/gtest.h>

#include "UIKit/UIGraphics.h"
#include "UIKit/UIImagePickerController.h"
#include "UIKit/UIImageRepresentation.h"
#include "foundation/TemporarySandbox.h"
#include "support/TestPictures.h"

using namespace TestPictures;

namespace {
// A grey picture one row high, or one column wide, from its levels.
std::shared_ptr<UIImage> greys(const std::vector<int>& levels, bool column = false) {
    // Pixels are stored row by row, so in a picture one pixel wide or high the levels lie in the
    // same sequence, and one loop fills both shapes.
    auto bitmap = CGImage::create(column ? 1 : levels.size(), column ? levels.size() : 1);
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c)
            bitmap->pixels[i * 4 + c] = static_cast<std::uint8_t>(c == 3 ? 255 : levels[i]);
    return UIImage::imageWithCGImage_scale_orientation(bitmap, 1, UIImageOrientationUp);
}

// The image is stretched to the size given, whatever its own proportions. The picture has to be
// taken before the context ends, because afterwards that context is no longer the current one.
std::shared_ptr<UIImage> drawn(const std::shared_ptr<UIImage>& image, CGSize size) {
    UIGraphicsBeginImageContext(size);
    image->drawInRect(CGRectMake(0, 0, size.width, size.height));
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return picture;
}

// Only the first channel of each pixel is read, which is enough for greys because their three
// colours are equal.
std::vector<int> levels(const UIImage& picture) {
    std::vector<int> out;
    for (std::size_t i = 0; i < picture.CGImage()->pixels.size(); i += 4) out.push_back(picture.CGImage()->pixels[i]);
    return out;
}

class ImageTest : public TemporarySandbox {};

TEST_F(ImageTest, ShrinkingAveragesTheCoveredAreaAndGrowingInterpolates) {
    struct Case {
        std::vector<int> source;
        CGFloat length;
        std::vector<int> expected;
    };
    // From 0, 90, 180 to two pixels, each result covers one and a half: (0 + 45) / 1.5 = 30 and
    // (45 + 180) / 1.5 = 150. Growing 0, 200 to four samples at the new pixel centres, a quarter
    // and three quarters of the way for the inner two, hence 50 and 150, with the ends held at 0
    // and 200. In the last case the middle pixel covers a third of one 255 and the whole of
    // another: 340 / 2.667 = 127.5, rounded to 128.
    for (const Case& c : {Case{{0, 100, 200, 40}, 2, {50, 120}}, Case{{0, 90, 180}, 2, {30, 150}},
                          Case{{0, 200}, 4, {0, 50, 150, 200}}, Case{{7, 9, 11}, 3, {7, 9, 11}},
                          Case{{255, 0, 255, 0, 255, 0, 255, 0}, 3, {159, 128, 96}}}) {
        EXPECT_EQ(levels(*drawn(greys(c.source), CGSizeMake(c.length, 1))), c.expected);
        // The same levels are drawn as a column, so both axes must scale by the same rule.
        EXPECT_EQ(levels(*drawn(greys(c.source, true), CGSizeMake(1, c.length))), c.expected);
    }
}

TEST_F(ImageTest, DrawingShowsEachOrientationUpright) {
    // Stored as one row, A then B; seen as the orientation says.
    auto bitmap = greys({10, 200})->CGImage();
    struct Case {
        UIImageOrientation orientation;
        CGSize size;
        std::vector<int> seen;
    };
    // A quarter turn makes the row a column: Right puts A at the top, Left puts B there. A single
    // row cannot show a flip from top to bottom, so DownMirrored looks like Up, and UpMirrored
    // looks like Down.
    for (const Case& c : {Case{UIImageOrientationUp, {2, 1}, {10, 200}}, Case{UIImageOrientationDown, {2, 1}, {200, 10}},
                          Case{UIImageOrientationUpMirrored, {2, 1}, {200, 10}},
                          Case{UIImageOrientationDownMirrored, {2, 1}, {10, 200}},
                          Case{UIImageOrientationRight, {1, 2}, {10, 200}}, Case{UIImageOrientationLeft, {1, 2}, {200, 10}},
                          Case{UIImageOrientationLeftMirrored, {1, 2}, {10, 200}},
                          Case{UIImageOrientationRightMirrored, {1, 2}, {200, 10}}}) {
        auto image = UIImage::imageWithCGImage_scale_orientation(bitmap, 1, c.orientation);
        // The size is that of the picture as seen, with width and height swapped for the quarter
        // turns, so the drawing below does no scaling.
        EXPECT_EQ(image->size(), c.size) << c.orientation;
        EXPECT_EQ(levels(*drawn(image, c.size)), c.seen) << c.orientation;
    }
}

TEST_F(ImageTest, AJPEGsEXIFOrientationBecomesTheImages) {
    // EXIF counts orientations from 1 in an order unlike that of the UIKit constants, so a table
    // is needed and not a cast. EXIF 6, for example, is entry 5, Right.
    const UIImageOrientation byExif[] = {UIImageOrientationUp,           UIImageOrientationUpMirrored,
                                         UIImageOrientationDown,         UIImageOrientationDownMirrored,
                                         UIImageOrientationLeftMirrored, UIImageOrientationRight,
                                         UIImageOrientationRightMirrored, UIImageOrientationLeft};
    for (int exif = 1; exif <= 8; ++exif) {
        auto image = read(writeJPEG(quarters(16, 8), home() + "/turned.jpg", exif));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->imageOrientation(), byExif[exif - 1]) << exif;
    }
    EXPECT_EQ(read(writeJPEG(quarters(16, 8), home() + "/plain.jpg"))->imageOrientation(), UIImageOrientationUp);
}

TEST_F(ImageTest, ContextsStackAndRefuseSizesTheyCannotHold) {
    // This context stays open through the loop, to show that each refused one leaves it in place.
    UIGraphicsBeginImageContext(CGSizeMake(3, 2));
    auto outer = UIGraphicsGetCurrentContext();
    // The sizes are less than a pixel wide, empty, negative, or too big: 20000 by 20000 at four
    // bytes a pixel is 1.6 billion bytes. 1e300 fits no integer type, and converting it would be
    // undefined, so it has to be refused while still a floating-point number.
    for (const CGSize& size : {CGSizeMake(0.5, 10), CGSizeMake(10, 0), CGSizeMake(-4, 4), CGSizeMake(20000, 20000),
                               CGSizeMake(1e300, 1e300)}) {
        UIGraphicsBeginImageContext(size);
        // A refused context still takes its place on the stack as a null one. Otherwise the
        // matching end call would remove the outer context instead.
        EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr) << size.width << " x " << size.height;
        EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
        // With no current context this must draw nothing; the check for zero bytes at the end
        // would catch it landing in the outer one.
        greys({1, 2})->drawInRect(CGRectMake(0, 0, 2, 1));
        UIGraphicsEndImageContext();
        EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
    }
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    EXPECT_EQ(picture->size(), CGSizeMake(3, 2));
    for (std::uint8_t byte : picture->CGImage()->pixels) EXPECT_EQ(byte, 0);  // fully transparent, not opaque
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
}

TEST_F(ImageTest, AContextsImageKeepsWhatWasDrawnWhenTheContextDrawsOn) {
    UIGraphicsBeginImageContext(CGSizeMake(2, 1));
    auto context = UIGraphicsGetCurrentContext();
    CGContextSetRGBFillColor(context, 1, 1, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 1, 1));
    // The picture must hold its own pixels. Both the fill on the right and the grey drawn over the
    // left come later, and neither may show in it.
    auto first = UIGraphicsGetImageFromCurrentImageContext();
    CGContextFillRect(context, CGRectMake(1, 0, 1, 1));
    greys({9})->drawInRect(CGRectMake(0, 0, 1, 1));
    auto second = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    // The right pixel is four zeros because nothing had been drawn there yet, and a new context
    // starts transparent.
    EXPECT_EQ(first->CGImage()->pixels, (std::vector<std::uint8_t>{255, 255, 255, 255, 0, 0, 0, 0}));
    EXPECT_EQ(second->CGImage()->pixels, (std::vector<std::uint8_t>{9, 9, 9, 255, 255, 255, 255, 255}));
}

TEST_F(ImageTest, PNGKeepsThePixelsAndDropsAlphaOnlyWhenOpaque) {
    auto opaque = quarters(9, 7);
    UIGraphicsBeginImageContext(CGSizeMake(4, 4));
    CGContextSetRGBFillColor(UIGraphicsGetCurrentContext(), 1, 0.5, 0, 0.5);
    // Only the left two of four columns are filled, so the picture has half-covered pixels and
    // fully transparent ones.
    CGContextFillRect(UIGraphicsGetCurrentContext(), CGRectMake(0, 0, 2, 4));
    auto halfSeen = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    for (const auto& [picture, colourType] : {std::pair{opaque, 2}, std::pair{halfSeen, 6}}) {
        auto data = UIImagePNGRepresentation(picture);
        ASSERT_TRUE(data);
        // Byte 25 is the PNG colour type, after 8 bytes of signature, 8 of chunk length and name,
        // 8 of width and height and 1 of bit depth. 2 is colour without alpha and 6 is colour with
        // it.
        EXPECT_EQ(data->bytes()[25], colourType);
        auto decoded = UIImage::imageWithData(data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->CGImage()->pixels, picture->CGImage()->pixels);
    }
    EXPECT_EQ(UIImagePNGRepresentation(nullptr), nullptr);
    EXPECT_EQ(UIImageJPEGRepresentation(nullptr, 1), nullptr);
}

TEST_F(ImageTest, PNGKeepsThePixelsOfRowsOfEveryLength) {
    struct Case {
        std::size_t width, height;
        bool translucent;
    };
    // One pixel wide, just past one filtering stretch, and several stretches with a short end.
    for (const Case& c : {Case{1, 40, false}, Case{3, 5, true}, Case{8193, 3, false}, Case{20000, 2, true}}) {
        auto bitmap = CGImage::create(c.width, c.height);
        // The fixed seed gives the same pixels on each run, so a failure can be repeated.
        std::uint32_t seed = 99;
        for (std::size_t i = 0; i < bitmap->pixels.size(); i += 4) {
            // The multiplication overflows on purpose: unsigned arithmetic wraps at 2^32, which is
            // well defined and keeps the sequence going.
            seed = seed * 1664525u + 1013904223u;
            const auto alpha = static_cast<std::uint8_t>(c.translucent ? seed >> 24 : 255);
            // The base reaches 199 and the noise adds up to 31, so a colour is at most 230 and
            // fits a byte. Scaling by alpha / 255 keeps it no higher than the alpha, as
            // premultiplied pixels require: with alpha 51, 230 becomes 46.
            for (std::size_t k = 0; k < 3; ++k)
                bitmap->pixels[i + k] = static_cast<std::uint8_t>((i / 4 % 200 + (seed >> (8 * k) & 31)) * alpha / 255);
            bitmap->pixels[i + 3] = alpha;
        }
        auto picture = UIImage::imageWithCGImage_scale_orientation(bitmap, 1, UIImageOrientationUp);
        auto decoded = UIImage::imageWithData(UIImagePNGRepresentation(picture));
        ASSERT_TRUE(decoded) << c.width;
        // Translucent colours come back as the decoder premultiplies what the encoder divided.
        auto again = UIImage::imageWithData(UIImagePNGRepresentation(decoded));
        // Dividing by alpha and multiplying again may round the first time, so translucent
        // pictures are compared after a second trip, when the values must have settled.
        EXPECT_EQ(again->CGImage()->pixels, decoded->CGImage()->pixels) << c.width;
        if (!c.translucent) {
            // Opaque pixels go through no such division and must match the original exactly.
            EXPECT_EQ(decoded->CGImage()->pixels, bitmap->pixels) << c.width;
        }
        EXPECT_EQ(decoded->size(), CGSizeMake(c.width, c.height));
    }
}

TEST_F(ImageTest, JPEGAtBestQualityKeepsTheColours) {
    auto decoded = UIImage::imageWithData(UIImageJPEGRepresentation(quarters(32, 32), 1.0));
    ASSERT_TRUE(decoded);
    // Each quarter is 16 pixels wide, and both points lie well inside theirs, away from the
    // borders where JPEG blends neighbouring colours. The tolerance of 4 allows for its rounding.
    EXPECT_TRUE(near(pixel(*decoded, 4, 4), kRed, 4));
    EXPECT_TRUE(near(pixel(*decoded, 27, 27), kWhite, 4));
}

TEST_F(ImageTest, DataThatIsNoPictureGivesNoImage) {
    // The last two begin like a real PNG and a real JPEG but stop inside the header, so a matching
    // signature alone must not yield an image.
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'G', 'I', 'F', '8'},
          std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0}})
        EXPECT_EQ(UIImage::imageWithData(NSData::dataWithBytes(bytes)), nullptr);
    EXPECT_EQ(UIImage::imageWithContentsOfFile(home() + "/missing.png"), nullptr);
}
// Keeps the info of the last finished pick.
class PickRecorder : public UIImagePickerControllerDelegate {
public:
    void imagePickerController_didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>&,
                                                             const std::shared_ptr<NSDictionary>& info) override {
        edited = objc_cast<UIImage>(info->objectForKey(UIImagePickerControllerEditedImage));
    }
    // Kept as a pointer so that a test can tell the very picture that was passed in from an equal
    // copy.
    std::shared_ptr<UIImage> edited;
};

TEST_F(ImageTest, ACropOfTheWholePictureIsThePictureItselfAndAPartIsCut) {
    // The test holds the recorder itself, so it lives through all the picks however the picker
    // keeps its delegate.
    auto recorder = std::make_shared<PickRecorder>();
    auto picker = alloc<UIImagePickerController>();
    picker->init();
    picker->setDelegate(recorder);
    picker->setAllowsEditing(true);
    auto upright = quarters(40, 30);
    // The bitmap is 30 by 40 but is seen turned, as 40 by 30. The crop is given in the seen
    // picture's coordinates, so 40 by 30 covers it all.
    auto turned = UIImage::imageWithCGImage_scale_orientation(quarters(30, 40)->CGImage(), 1, UIImageOrientationRight);
    struct Case {
        std::shared_ptr<UIImage> picture;
        CGRect crop;
        bool whole;
    };
    // Fractions round outward, as the cut does.
    for (const Case& c : {Case{upright, CGRectMake(0, 0, 40, 30), true}, Case{upright, CGRectMake(0.5, 0.2, 39.4, 29.7), true},
                          Case{turned, CGRectMake(0, 0, 40, 30), true}, Case{upright, CGRectMake(20, 15, 20, 15), false},
                          Case{upright, CGRectMake(0, 0, 40, 29), false}}) {
        // The second crop runs from 0.5 to 39.9 across and from 0.2 to 29.9 down. Rounded outward
        // that is 0 to 40 and 0 to 30, which is the whole picture.
        picker->userDidPick(c.picture, c.crop, true);
        ASSERT_TRUE(recorder->edited);
        // This compares pointers, not pixels: a whole crop must hand back the same object, and a
        // partial one a new object.
        EXPECT_EQ(recorder->edited == c.picture, c.whole) << c.crop.origin.x << "," << c.crop.size.height;
        // Rounding up the size alone suits these crops but not any crop: one from 0.5 to 1.5 has
        // width 1 yet touches two pixels. A new case with fractions needs its size worked out from
        // its edges.
        EXPECT_EQ(recorder->edited->size(), CGSizeMake(std::ceil(c.crop.size.width), std::ceil(c.crop.size.height)));
    }
    // These two checks look at the last crop in the list, 40 by 29, whose far corner is pixel 39,
    // 28. Adding a case after it would change what they see.
    EXPECT_TRUE(near(pixel(*recorder->edited, 0, 0), kRed));
    EXPECT_TRUE(near(pixel(*recorder->edited, 39, 28), kWhite));
    const CGImageRef bitmap = upright->CGImage();
    EXPECT_EQ(CGImageCreateWithImageInRect(bitmap, CGRectMake(0, 0, 40, 30)), bitmap);
    // The cut starts away from both edges, so its first pixel matches pixel 21, 16 of the original
    // only if both offsets are applied.
    EXPECT_EQ(pixel(*UIImage::imageWithCGImage_scale_orientation(CGImageCreateWithImageInRect(bitmap, CGRectMake(21, 16, 3, 2)), 1,
                                                                 UIImageOrientationUp), 0, 0),
              pixel(*upright, 21, 16));
}
}  // namespace
