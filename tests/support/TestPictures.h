#pragma once
// Picture files for the photo tests, drawn with the phone's own image context and encoders.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIImage.h"

namespace TestPictures {

using RGB = std::array<int, 3>;

inline constexpr RGB kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Four coloured quarters: red top left, green top right, blue bottom left, white bottom right.
std::shared_ptr<UIImage> quarters(std::size_t width, std::size_t height);
// Writes the picture as PNG, or JPEG at best quality with the EXIF orientation (1 to 8) when
// one is given; returns the path.
std::string writePNG(const std::shared_ptr<UIImage>& picture, const std::string& path);
std::string writeJPEG(const std::shared_ptr<UIImage>& picture, const std::string& path, int exifOrientation = 0);

// The decoded file, or null.
std::shared_ptr<UIImage> read(const std::string& path);
// Pixel (x, y) of the upright bitmap as red, green, blue, alpha.
std::array<int, 4> pixel(const UIImage& picture, std::size_t x, std::size_t y);
// Whether each channel is within the tolerance.
bool near(const std::array<int, 4>& pixel, const RGB& colour, int tolerance = 12);

}  // namespace TestPictures
