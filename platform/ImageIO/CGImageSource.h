#pragma once
// A picture file as ImageIO's image source sees it before any pixel is decoded: its type and
// pixel size, read from the file's header alone.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSURL.h"

struct CGImageSource {
    std::string type;  // the type identifier; empty when the header is not a known picture's
    std::size_t pixelWidth = 0, pixelHeight = 0;
};

using CGImageSourceRef = std::shared_ptr<const CGImageSource>;

// The property keys of a picture's size in pixels.
inline constexpr const char* kCGImagePropertyPixelWidth = "PixelWidth";
inline constexpr const char* kCGImagePropertyPixelHeight = "PixelHeight";

// For a file URL; null when the file cannot be opened or is not a regular file. Reads the PNG
// signature and its IHDR chunk, or a JPEG's start of image and its frame header, found by
// walking the markers before it; no options are supported (pass null).
CGImageSourceRef CGImageSourceCreateWithURL(const std::shared_ptr<NSURL>& url, const nlohmann::json& options);
// "public.png" or "public.jpeg"; empty when the header is neither.
std::string CGImageSourceGetType(const CGImageSourceRef& source);
// The size of picture 0 as {PixelWidth, PixelHeight}; null for another index, for an unknown
// type, and for a header whose width or height is 0 or beyond what the format allows.
nlohmann::json CGImageSourceCopyPropertiesAtIndex(const CGImageSourceRef& source, std::size_t index,
                                                  const nlohmann::json& options);
