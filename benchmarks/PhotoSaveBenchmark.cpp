// Saving a camera photo at a page's size: our path (the photo action's scaling, PNG encoding
// and atomic write) against a naive pipeline (plain area-average loops, then libpng with its
// defaults: RGBA, zlib level 6), on the same photo-like 4032 x 3024 picture in the same run.
// Prints the time ratio, the file sizes and each result's PSNR against a floating-point area
// average.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Plugins/device/MediaPlugin.h"
#include "PhotoBench.h"
#include "UIKit/UIImageRepresentation.h"

namespace {
using PhotoBench::psnr, PhotoBench::kHeight, PhotoBench::kSourceHeight, PhotoBench::kSourceWidth, PhotoBench::kWidth, PhotoBench::photoLike;

const std::shared_ptr<UIImage>& source() {
    static const auto picture = photoLike();
    return picture;
}

std::string folder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

// The naive scaler: an exact area average's loops, rounded to bytes, RGBA.
std::vector<std::uint8_t> naiveScale() {
    const CGImage& in = *source()->CGImage();
    const double sx = static_cast<double>(kSourceWidth) / kWidth, sy = static_cast<double>(kSourceHeight) / kHeight;
    std::vector<std::uint8_t> out(kWidth * kHeight * 4);
    for (std::size_t y = 0; y < kHeight; ++y)
        for (std::size_t x = 0; x < kWidth; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            double sum[4] = {0, 0, 0, 0};
            for (auto j = static_cast<std::size_t>(y0); j < std::ceil(y1); ++j)
                for (auto i = static_cast<std::size_t>(x0); i < std::ceil(x1); ++i) {
                    const double w = (std::min(x1, i + 1.0) - std::max(x0, double(i))) * (std::min(y1, j + 1.0) - std::max(y0, double(j)));
                    for (int c = 0; c < 4; ++c) sum[c] += w * in.row(j)[i * 4 + c];
                }
            for (int c = 0; c < 4; ++c) out[(y * kWidth + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / (sx * sy) + 0.5);
        }
    return out;
}

// libpng as it comes: RGBA, default filters, zlib at its default level 6, straight to the file.
void naiveWrite(const std::vector<std::uint8_t>& pixels, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::size_t y = 0; y < kHeight; ++y) png_write_row(png, pixels.data() + y * kWidth * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::string ourPath() { return folder() + "/ours.png"; }
std::string naivePath() { return folder() + "/naive.png"; }

void BM_OurSave(benchmark::State& state) {
    auto plugin = alloc<MediaPlugin>();
    for (auto _ : state) {
        auto picture = plugin->scaleFormImage_toSize(source(), CGSizeMake(kWidth, kHeight));
        auto data = UIImagePNGRepresentation(picture);
        if (!data || !data->writeToFile_atomically(ourPath(), true)) state.SkipWithError("our save failed");
    }
}

void BM_NaiveSave(benchmark::State& state) {
    for (auto _ : state) naiveWrite(naiveScale(), naivePath());
}

// Where our time goes.
void BM_OurScaleOnly(benchmark::State& state) {
    auto plugin = alloc<MediaPlugin>();
    for (auto _ : state) benchmark::DoNotOptimize(plugin->scaleFormImage_toSize(source(), CGSizeMake(kWidth, kHeight)));
}

void BM_OurEncodeOnly(benchmark::State& state) {
    auto picture = alloc<MediaPlugin>()->scaleFormImage_toSize(source(), CGSizeMake(kWidth, kHeight));
    std::size_t bytes = 0;
    for (auto _ : state) bytes = UIImagePNGRepresentation(picture)->length();
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_OurSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_NaiveSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurScaleOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurEncodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    source();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.median("BM_OurSave"), naive = reporter.median("BM_NaiveSave");
    if (ours > 0 && naive > 0) {
        const auto size = [](const std::string& path) { return static_cast<double>(std::filesystem::file_size(path)); };
        const auto expected = PhotoBench::areaAverage(*source()->CGImage(), kWidth, kHeight);
        const double ratio = ours / naive, sizeRatio = size(ourPath()) / size(naivePath());
        const double oursPSNR = psnr(ourPath(), expected, kWidth, kHeight),
                     naivePSNR = psnr(naivePath(), expected, kWidth, kHeight);
        std::printf("time: ours %.1f ms, naive %.1f ms, ratio %.3f (goal <= 0.15)\n", ours * 1e3, naive * 1e3, ratio);
        std::printf("file: ours %.0f bytes, naive %.0f bytes, ratio %.3f (goal <= 1.05)\n", size(ourPath()),
                    size(naivePath()), sizeRatio);
        std::printf("PSNR against a floating-point area average: ours %.1f dB (goal >= 40), naive %.1f dB\n", oursPSNR,
                    naivePSNR);
        std::printf("%s\n", ratio <= 0.15 && sizeRatio <= 1.05 && oursPSNR >= 40 ? "goal met" : "goal NOT met");
    }
    std::filesystem::remove_all(folder());
    benchmark::Shutdown();
    return 0;
}
