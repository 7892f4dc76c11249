// Stretching into an image context against an exact area average worked out in doubles: the
// integer arithmetic may differ from it by rounding only.
#include <gtest/gtest.h>

#include <cmath>

#include "UIKit/UIGraphics.h"
#include "UIKit/UIImage.h"

namespace {
// Noise over gradients, premultiplied: each colour at most its pixel's alpha.
std::shared_ptr<const CGImage> noisy(std::size_t width, std::size_t height, bool translucent) {
    auto bitmap = CGImage::create(width, height);
    std::uint32_t seed = 2024;
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap->row(y) + x * 4;
            const unsigned alpha = translucent ? next() : 255;
            for (std::size_t c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(((x * 255 / width + y * 127 / height + next() / 4 + c * 40) % 256) * alpha / 255);
            p[3] = static_cast<std::uint8_t>(alpha);
        }
    return bitmap;
}

// Each target pixel the mean of the source area it covers, partial pixels weighted by the part
// covered; all four premultiplied channels.
std::vector<double> exactAreaAverage(const CGImage& in, std::size_t width, std::size_t height) {
    const double sx = static_cast<double>(in.width) / width, sy = static_cast<double>(in.height) / height;
    std::vector<double> out(width * height * 4, 0);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            double* sum = &out[(y * width + x) * 4];
            for (auto j = static_cast<std::size_t>(y0); j < std::ceil(y1) && j < in.height; ++j)
                for (auto i = static_cast<std::size_t>(x0); i < std::ceil(x1) && i < in.width; ++i) {
                    const double w = (std::min(x1, i + 1.0) - std::max(x0, double(i))) *
                                     (std::min(y1, j + 1.0) - std::max(y0, double(j))) / (sx * sy);
                    for (std::size_t c = 0; c < 4; ++c) sum[c] += w * in.row(j)[i * 4 + c];
                }
        }
    return out;
}

CGImageRef stretched(const CGImageRef& source, std::size_t width, std::size_t height) {
    UIGraphicsBeginImageContext(CGSizeMake(static_cast<CGFloat>(width), static_cast<CGFloat>(height)));
    UIImage::imageWithCGImage_scale_orientation(source, 1, UIImageOrientationUp)
        ->drawInRect(CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height)));
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return picture->CGImage();
}

TEST(StretchAccuracy, ShrinkingIsTheAreaAverageWithinRounding) {
    struct Case {
        std::size_t sourceWidth, sourceHeight, width, height;
        bool translucent;
    };
    // Photo-like ratios, a ratio just below one, thousands of pixels into a few, both ways round.
    for (const Case& c : {Case{403, 302, 100, 75, false}, Case{403, 302, 100, 75, true}, Case{64, 64, 63, 17, false},
                          Case{3000, 7, 3, 2, true}, Case{7, 3000, 2, 3, false}, Case{1001, 3, 1000, 1, false}}) {
        auto source = noisy(c.sourceWidth, c.sourceHeight, c.translucent);
        const CGImageRef result = stretched(source, c.width, c.height);
        const std::vector<double> expected = exactAreaAverage(*source, c.width, c.height);
        double squares = 0, worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const double error = std::abs(result->pixels[i] - expected[i]);
            squares += error * error;
            worst = std::max(worst, error);
        }
        const double psnr = 10 * std::log10(255.0 * 255.0 * static_cast<double>(expected.size()) / std::max(squares, 1e-9));
        const std::string shape = std::to_string(c.sourceWidth) + "x" + std::to_string(c.sourceHeight) + " to " +
                                  std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_GE(psnr, 40) << shape;
        EXPECT_LE(worst, 1.0) << shape;
    }
}
}  // namespace
