#pragma once
// What the photo benchmarks share: a 12 MP camera-like photo made the same way every run, a
// scratch folder, whole processes run and timed, ImageMagick found, medians reported, PSNR.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MedianReporter.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageRepresentation.h"

extern char** environ;

namespace PhotoBench {

constexpr std::size_t kSourceWidth = 4032, kSourceHeight = 3024, kWidth = 1024, kHeight = 768;

// Smooth light and colour, a few hard edges, and sensor noise: what a phone camera gives.
inline std::shared_ptr<UIImage> photoLike() {
    auto bitmap = CGImage::create(kSourceWidth, kSourceHeight);
    std::uint32_t seed = 12345;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 24) % 13) - 6;
    };
    for (std::size_t y = 0; y < kSourceHeight; ++y) {
        std::uint8_t* p = bitmap->row(y);
        for (std::size_t x = 0; x < kSourceWidth; ++x, p += 4) {
            const double u = static_cast<double>(x) / kSourceWidth, v = static_cast<double>(y) / kSourceHeight;
            double r = 120 + 70 * std::sin(3.1 * u + 1.3 * v) + 30 * std::cos(7.0 * v);
            double g = 110 + 60 * std::sin(2.3 * v - 1.7 * u) + 25 * std::sin(11.0 * u * v);
            double b = 100 + 80 * std::cos(1.9 * u + 2.9 * v);
            if ((u - 0.3) * (u - 0.3) + (v - 0.6) * (v - 0.6) < 0.02) r = 230, g = 200, b = 60;  // a lamp
            if (u > 0.6 && u < 0.8 && v > 0.2 && v < 0.7) r *= 0.45, g *= 0.5, b *= 0.55;       // a door
            const double channels[3] = {r, g, b};
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::clamp(channels[c] + noise(), 0.0, 255.0));
            p[3] = 255;
        }
    }
    return UIImage::imageWithCGImage_scale_orientation(bitmap, 1, UIImageOrientationUp);
}

// A folder for this run's files, removed by the benchmark's main.
inline const std::string& folder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

// The photo as a camera would hand it over: a JPEG at quality 0.92, made once per run.
inline const std::string& photoJPEG() {
    static const std::string path = [] {
        const std::string file = folder() + "/photo.jpg";
        if (!UIImageJPEGRepresentation(photoLike(), 0.92)->writeToFile_atomically(file, true)) std::abort();
        return file;
    }();
    return path;
}

// Runs the program with the arguments, output discarded; true when it exits with 0.
inline bool runProcess(const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return !failed && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Debian's ImageMagick, the yardstick; other programs named convert do not count.
inline constexpr const char* kConvert = "/usr/bin/convert";

inline bool haveImageMagick() {
    FILE* version = popen("/usr/bin/convert -version 2>/dev/null", "r");
    if (!version) return false;
    char line[256] = {};
    const bool found = std::fgets(line, sizeof line, version) && std::string(line).find("ImageMagick") != std::string::npos;
    pclose(version);
    return found;
}

inline bool imageMagickResize(const std::string& in, const std::string& size, const std::string& out) {
    return runProcess({kConvert, in, "-resize", size + "!", out});
}

// Repetitions interleaved at random, so that both sides meet the same load on the machine.
inline std::vector<char*> interleaved(int argc, char** argv) {
    static std::string flag = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, flag.data());
    return arguments;
}

// An exact area average of the bitmap to width x height, RGB, unrounded.
inline std::vector<double> areaAverage(const CGImage& in, std::size_t width, std::size_t height) {
    const double sx = static_cast<double>(in.width) / width, sy = static_cast<double>(in.height) / height;
    std::vector<double> out(width * height * 3, 0);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            double* sum = &out[(y * width + x) * 3];
            for (auto j = static_cast<std::size_t>(y0); j < std::ceil(y1) && j < in.height; ++j)
                for (auto i = static_cast<std::size_t>(x0); i < std::ceil(x1) && i < in.width; ++i) {
                    const double w = (std::min(x1, i + 1.0) - std::max(x0, double(i))) *
                                     (std::min(y1, j + 1.0) - std::max(y0, double(j))) / (sx * sy);
                    for (int c = 0; c < 3; ++c) sum[c] += w * in.row(j)[i * 4 + c];
                }
        }
    return out;
}

// The picture file's PSNR in dB against the expected RGB; 0 when it is not of that size.
inline double psnr(const std::string& path, const std::vector<double>& expected, std::size_t width, std::size_t height) {
    auto decoded = UIImage::imageWithContentsOfFile(path);
    if (!decoded || decoded->CGImage()->width != width || decoded->CGImage()->height != height) return 0;
    double squares = 0;
    for (std::size_t i = 0; i < width * height; ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = decoded->CGImage()->pixels[i * 4 + c] - expected[i * 3 + c];
            squares += d * d;
        }
    return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(width * height * 3)));
}

inline double fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<double>(size);
}

// The main of a benchmark against ImageMagick: prepare makes the photo and registers the runs,
// which are interleaved at random; report reads their medians; the folder goes afterwards.
inline int runAgainstImageMagick(int argc, char** argv, const std::function<void()>& prepare,
                                 const std::function<void(const MedianReporter&)>& report) {
    if (!haveImageMagick()) {
        std::printf("ImageMagick's %s is missing: nothing to compare with (scripts/bench installs it)\n", kConvert);
        return 0;
    }
    auto arguments = interleaved(argc, argv);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    prepare();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    std::filesystem::remove_all(folder());
    benchmark::Shutdown();
    return 0;
}

}  // namespace PhotoBench
