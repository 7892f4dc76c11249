#include "UIImageRepresentation.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include <libdeflate.h>

#include "JPEGErrorJump.h"

namespace {
// PNG: each row filtered by whichever of the five filters gives the smallest sum of magnitudes
// (libpng's own heuristic), then one zlib stream from libdeflate. Deflate is most of the time a
// photo takes to save, on the main thread; libdeflate at level 3 gives files within a few
// per cent of ImageMagick's (zlib at level 7) in a fraction of its time; level 2 saves a tenth
// of the time for files 2 % larger (benchmarks/SaveVersusImageMagickBenchmark.cpp).
constexpr int kDeflateLevel = 3;

enum Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

inline std::uint8_t paeth(int left, int above, int corner) {
    const int p = left + above - corner;
    const int pa = std::abs(p - left), pb = std::abs(p - above), pc = std::abs(p - corner);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? left : pb <= pc ? above : corner);
}

// Each filter in a loop of its own, so the compiler can vectorise them. The row and the prior
// row are read from bpp bytes before their start: the pixel to the left, zeros at a row's start.
template <class Predict>
void filterWith(const std::uint8_t* row, const std::uint8_t* prior, std::size_t length, std::size_t bpp, std::uint8_t* out,
                Predict predict) {
    const std::uint8_t *left = row - bpp, *corner = prior - bpp;
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(row[i] - predict(left[i], prior[i], corner[i]));
}

void filterRow(Filter filter, const std::uint8_t* row, const std::uint8_t* prior, std::size_t length, std::size_t bpp,
               std::uint8_t* out) {
    switch (filter) {
        case None: return filterWith(row, prior, length, bpp, out, [](int, int, int) { return 0; });
        case Sub: return filterWith(row, prior, length, bpp, out, [](int left, int, int) { return left; });
        case Up: return filterWith(row, prior, length, bpp, out, [](int, int above, int) { return above; });
        case Average: return filterWith(row, prior, length, bpp, out, [](int left, int above, int) { return (left + above) >> 1; });
        case Paeth: return filterWith(row, prior, length, bpp, out, paeth);
    }
}

std::size_t magnitude(const std::uint8_t* filtered, std::size_t length) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += static_cast<unsigned>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i]))));
    return sum;
}

// A row's samples as PNG carries them before filtering, pixels [begin, end): colours
// unpremultiplied, alpha dropped when the picture is opaque.
void samples(const CGImage& image, std::size_t y, std::size_t begin, std::size_t end, bool opaque, std::uint8_t* out) {
    const std::size_t bpp = opaque ? 3 : 4;
    const std::uint8_t* pixel = image.row(y) + begin * CGImage::kBytesPerPixel;
    for (std::size_t x = begin; x < end; ++x, pixel += CGImage::kBytesPerPixel, out += bpp) {
        const unsigned alpha = pixel[3];
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = opaque || alpha == 255 ? pixel[c]
                     : alpha == 0           ? 0
                                            : static_cast<std::uint8_t>(std::min(255u, (pixel[c] * 255 + alpha / 2) / alpha));
        if (!opaque) out[3] = pixel[3];
    }
}

// Rows this short all take the filter Up: choosing per row would cost more than it saves, and a
// picture one pixel wide may have a hundred million of them.
constexpr std::size_t kShortestChosenRow = 16;

void filterShortRows(const CGImage& image, bool opaque, std::size_t length, std::uint8_t* out) {
    for (std::size_t y = 0; y < image.height; ++y) {
        out[y * (length + 1)] = Up;
        samples(image, y, 0, image.width, opaque, out + y * (length + 1) + 1);
    }
    for (std::size_t y = image.height; y-- > 1;) {
        std::uint8_t* row = out + y * (length + 1) + 1;
        const std::uint8_t* prior = row - (length + 1);
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] - prior[i]);
    }
}

// Each filter's sum of magnitudes over n samples (libpng's heuristic picks the smallest); row
// and prior point at the samples, with the pixel before them (zeros at a row's start) in front.
void addCosts(const std::uint8_t* row, const std::uint8_t* prior, std::size_t n, std::size_t bpp, std::uint8_t* trial,
              std::size_t cost[5]) {
    for (Filter f : {None, Sub, Up, Average, Paeth}) {
        filterRow(f, row, prior, n, bpp, trial);
        cost[f] += magnitude(trial, n);
    }
}

Filter cheapest(const std::size_t cost[5]) { return static_cast<Filter>(std::min_element(cost, cost + 5) - cost); }

// A row that fits one buffer: its samples are read once and become the next row's prior.
void filterRows(const CGImage& image, bool opaque, std::size_t length, std::uint8_t* out) {
    const std::size_t bpp = opaque ? 3 : 4;
    std::vector<std::uint8_t> row(bpp + length, 0), prior(bpp + length, 0), trial(length);
    for (std::size_t y = 0; y < image.height; ++y, out += length + 1) {
        samples(image, y, 0, image.width, opaque, row.data() + bpp);
        std::size_t cost[5] = {0, 0, 0, 0, 0};
        addCosts(row.data() + bpp, prior.data() + bpp, length, bpp, trial.data(), cost);
        out[0] = cheapest(cost);
        filterRow(cheapest(cost), row.data() + bpp, prior.data() + bpp, length, bpp, out + 1);
        std::swap(row, prior);
    }
}

// A longer row is filtered a stretch of pixels at a time, twice (to choose, then to write), so
// that the working rows stay small however wide the picture is.
constexpr std::size_t kStretchPixels = 8192;

void filterLongRows(const CGImage& image, bool opaque, std::size_t length, std::uint8_t* out) {
    const std::size_t bpp = opaque ? 3 : 4, buffer = bpp * (kStretchPixels + 1);
    std::vector<std::uint8_t> row(buffer), prior(buffer), trial(buffer);
    // Pixels [begin, end) of row y and of the row above, each with the pixel before it.
    const auto load = [&](std::size_t y, std::size_t begin, std::size_t end) {
        std::fill(row.begin(), row.end(), 0);
        std::fill(prior.begin(), prior.end(), 0);
        const std::size_t from = begin > 0 ? begin - 1 : 0, at = begin > 0 ? 0 : bpp;
        samples(image, y, from, end, opaque, row.data() + at);
        if (y > 0) samples(image, y - 1, from, end, opaque, prior.data() + at);
        return (end - begin) * bpp;
    };
    for (std::size_t y = 0; y < image.height; ++y, out += length + 1) {
        std::size_t cost[5] = {0, 0, 0, 0, 0};
        for (std::size_t begin = 0; begin < image.width; begin += kStretchPixels) {
            const std::size_t n = load(y, begin, std::min(image.width, begin + kStretchPixels));
            addCosts(row.data() + bpp, prior.data() + bpp, n, bpp, trial.data(), cost);
        }
        out[0] = cheapest(cost);
        for (std::size_t begin = 0; begin < image.width; begin += kStretchPixels) {
            const std::size_t n = load(y, begin, std::min(image.width, begin + kStretchPixels));
            filterRow(cheapest(cost), row.data() + bpp, prior.data() + bpp, n, bpp, out + 1 + begin * bpp);
        }
    }
}

// The rows as the PNG stream carries them: a filter byte, then the filtered samples.
std::vector<std::uint8_t> filteredRows(const CGImage& image, bool opaque) {
    const std::size_t length = image.width * (opaque ? 3 : 4);
    std::vector<std::uint8_t> out(image.height * (length + 1));
    if (length <= kShortestChosenRow)
        filterShortRows(image, opaque, length, out.data());
    else if (image.width <= kStretchPixels)
        filterRows(image, opaque, length, out.data());
    else
        filterLongRows(image, opaque, length, out.data());
    return out;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t length) {
    put32(out, static_cast<std::uint32_t>(length));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + length);
    put32(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

std::shared_ptr<NSData> encodePNG(const CGImage& image) {
    if (image.width > 0x7FFFFFFF || image.height > 0x7FFFFFFF) return nullptr;
    const bool opaque = image.isOpaque();
    std::vector<std::uint8_t> rows = filteredRows(image, opaque);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (!compressor) return nullptr;
    // Left uninitialised: only the pages the stream reaches are ever touched, for a bound that
    // is the size of the rows themselves.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, rows.size());
    const std::unique_ptr<std::uint8_t[]> compressed(new (std::nothrow) std::uint8_t[bound]);
    const std::size_t size = compressed ? libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.get(), bound) : 0;
    libdeflate_free_compressor(compressor);
    std::vector<std::uint8_t>().swap(rows);
    if (size == 0) return nullptr;

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(size + 64);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    chunk(out, "IHDR", header.data(), header.size());
    chunk(out, "IDAT", compressed.get(), size);
    chunk(out, "IEND", nullptr, 0);
    return NSData::dataWithBytes(std::move(out));
}

// The library allocates the output buffer; nothing with a destructor lives across setjmp.
bool writeJPEG(const CGImage& image, int quality, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info{};
    JPEGErrorJump error{};
    info.err = error.install();
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.row(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
}  // namespace

namespace {
bool pngFailing = false;
}

void UIImagePNGRepresentationSetFailing(bool failing) { pngFailing = failing; }

std::shared_ptr<NSData> UIImagePNGRepresentation(const std::shared_ptr<UIImage>& image) {
    return !pngFailing && image && image->CGImage() ? encodePNG(*image->CGImage()) : nullptr;
}

std::shared_ptr<NSData> UIImageJPEGRepresentation(const std::shared_ptr<UIImage>& image, CGFloat compressionQuality) {
    if (!image || !image->CGImage() || image->CGImage()->width > JPEG_MAX_DIMENSION ||
        image->CGImage()->height > JPEG_MAX_DIMENSION)
        return nullptr;
    const int quality = static_cast<int>(std::lround(std::clamp(compressionQuality, 0.0, 1.0) * 100));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool written = writeJPEG(*image->CGImage(), std::max(1, quality), &buffer, &size);
    std::shared_ptr<NSData> data;
    if (written && size > 0) data = NSData::dataWithBytes(std::vector<std::uint8_t>(buffer, buffer + size));
    std::free(buffer);
    return data;
}
