// The photo action's save path (scaling, PNG encoding and the atomic write) of a 12 MP camera
// photo to 1024 x 768, against ImageMagick's `convert photo.jpg -resize 1024x768! out.png` on
// the same JPEG. Each side's run at 1 x 1 is taken off its own (for ImageMagick that is mostly
// reading the JPEG, which our save path does not do), and the repetitions of all four are
// interleaved in one run. Prints the time ratio, the file sizes and each result's PSNR against
// an exact area average of the decoded photo.
#include "Plugins/device/MediaPlugin.h"
#include "PhotoBench.h"

using namespace PhotoBench;

namespace {
const std::shared_ptr<UIImage>& decodedPhoto() {
    static const auto picture = UIImage::imageWithContentsOfFile(photoJPEG());
    return picture;
}

std::string ourPath(std::size_t width) { return folder() + "/ours-" + std::to_string(width) + ".png"; }
std::string theirPath(std::size_t width) { return folder() + "/imagemagick-" + std::to_string(width) + ".png"; }

void ourSave(benchmark::State& state, std::size_t width, std::size_t height) {
    auto plugin = alloc<MediaPlugin>();
    for (auto _ : state) {
        auto picture = plugin->scaleFormImage_toSize(decodedPhoto(), CGSizeMake(width, height));
        auto data = UIImagePNGRepresentation(picture);
        if (!data || !data->writeToFile_atomically(ourPath(width), true)) state.SkipWithError("our save failed");
    }
}

void imageMagickSave(benchmark::State& state, std::size_t width, std::size_t height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (auto _ : state)
        if (!imageMagickResize(photoJPEG(), size, theirPath(width))) state.SkipWithError("convert failed");
}

void registerSides() {
    for (const auto& [name, run] : {std::pair{"ours", &ourSave}, std::pair{"imagemagick", &imageMagickSave}})
        for (const auto& [width, height] : {std::pair{kWidth, kHeight}, std::pair{std::size_t{1}, std::size_t{1}}}) {
            const std::string label = std::string(name) + "/" + std::to_string(width) + "x" + std::to_string(height);
            benchmark::RegisterBenchmark(label.c_str(), run, width, height)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5)
                ->Repetitions(7);
        }
}

void report(const MedianReporter& reporter) {
    const double ours = reporter.median("ours/1024x768"), oursAtOne = reporter.median("ours/1x1");
    const double theirs = reporter.median("imagemagick/1024x768"), theirsAtOne = reporter.median("imagemagick/1x1");
    if (!(ours > 0 && theirs > theirsAtOne)) return;
    const double ratio = (ours - oursAtOne) / (theirs - theirsAtOne);
    const double sizeRatio = fileSize(ourPath(kWidth)) / fileSize(theirPath(kWidth));
    const auto expected = areaAverage(*decodedPhoto()->CGImage(), kWidth, kHeight);
    const double oursPSNR = psnr(ourPath(kWidth), expected, kWidth, kHeight);
    const double theirPSNR = psnr(theirPath(kWidth), expected, kWidth, kHeight);
    std::printf("save path, medians: ours %.1f ms (%.1f ms at 1x1), ImageMagick %.1f ms (%.1f ms at 1x1)\n", ours * 1e3,
                oursAtOne * 1e3, theirs * 1e3, theirsAtOne * 1e3);
    std::printf("time: ratio %.3f of ImageMagick, each less its 1x1 run (goal <= 0.20)\n", ratio);
    std::printf("file: ours %.0f bytes, ImageMagick %.0f bytes, ratio %.3f (goal <= 1.05)\n", fileSize(ourPath(kWidth)),
                fileSize(theirPath(kWidth)), sizeRatio);
    std::printf("PSNR against an exact area average: ours %.1f dB (goal >= 40), ImageMagick %.1f dB\n", oursPSNR, theirPSNR);
    std::printf("%s\n", ratio <= 0.20 && sizeRatio <= 1.05 && oursPSNR >= 40 ? "goal met" : "goal NOT met");
}
}  // namespace

int main(int argc, char** argv) {
    return runAgainstImageMagick(argc, argv, [] {
        decodedPhoto();
        registerSides();
    }, report);
}
