// Taking a 12 MP camera JPEG into the device's photo library: the check the console makes
// (the header alone, through the image source) against decoding the whole picture, the check it
// used to make, on the same file in the same run. Prints the time ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "ImageIO/CGImageSource.h"
#include "MedianReporter.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageRepresentation.h"

namespace {
constexpr std::size_t kWidth = 4032, kHeight = 3024;

// Smooth colour with sensor noise, so that the JPEG has a camera photo's size.
std::string writePhoto(const std::string& path) {
    auto bitmap = CGImage::create(kWidth, kHeight);
    std::uint32_t seed = 977;
    for (std::size_t y = 0; y < kHeight; ++y) {
        std::uint8_t* p = bitmap->row(y);
        for (std::size_t x = 0; x < kWidth; ++x, p += 4) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>((seed >> 24) % 9) - 4;
            p[0] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(x * 200 / kWidth) + 30 + noise, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(y * 180 / kHeight) + 40 + noise, 0, 255));
            p[2] = static_cast<std::uint8_t>(std::clamp(static_cast<int>((x + y) * 100 / (kWidth + kHeight)) + 90 - noise, 0, 255));
            p[3] = 255;
        }
    }
    auto picture = UIImage::imageWithCGImage_scale_orientation(bitmap, 1, UIImageOrientationUp);
    if (!UIImageJPEGRepresentation(picture, 0.9)->writeToFile_atomically(path, true)) std::abort();
    return path;
}

const std::string& photo() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return writePhoto(pattern + "/photo.jpg");
    }();
    return path;
}

void BM_HeaderCheck(benchmark::State& state) {
    for (auto _ : state) {
        auto source = CGImageSourceCreateWithURL(NSURL::fileURLWithPath(photo()), nullptr);
        if (CGImageSourceCopyPropertiesAtIndex(source, 0, nullptr).is_null()) state.SkipWithError("no size in the header");
    }
}

void BM_FullDecode(benchmark::State& state) {
    for (auto _ : state)
        if (!UIImage::imageWithContentsOfFile(photo())) state.SkipWithError("the photo did not decode");
}

BENCHMARK(BM_HeaderCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    photo();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double header = reporter.median("BM_HeaderCheck"), decode = reporter.median("BM_FullDecode");
    if (header > 0 && decode > 0)
        std::printf("device photo check: header %.3f ms, full decode %.1f ms, ratio %.4f\n", header * 1e3, decode * 1e3,
                    header / decode);
    std::filesystem::remove_all(std::filesystem::path(photo()).parent_path());
    benchmark::Shutdown();
    return 0;
}
