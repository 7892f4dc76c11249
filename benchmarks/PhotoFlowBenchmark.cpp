// The whole photo flow as a user meets it, in the release build of the app: the phone starts
// with a 12 MP camera photo in its library, the page asks for it at 1024 x 768, the user picks
// it from the sheet and the picker, and the file is saved; whole processes through the app's
// executable and an events file, against ImageMagick's whole `convert photo.jpg -resize
// 1024x768! out.png` on the same JPEG, repetitions interleaved in one run. The app's launch is
// also run with and without the photo in its library: the difference is what reading the
// device's photos at launch costs.
#include <fstream>

#include "PhotoBench.h"

using namespace PhotoBench;

namespace {
const std::string kApp = std::string(TOLVANE_BUNDLE_DIR) + "/Tolvane";

std::string eventsFile(const std::string& name, const std::vector<std::string>& photos, bool pick) {
    const std::string path = folder() + "/" + name + ".jsonl";
    std::ofstream out(path);
    out << R"({"device": {"photos": [)";
    for (std::size_t i = 0; i < photos.size(); ++i) out << (i ? ", " : "") << '"' << photos[i] << '"';
    out << "]}}\n";
    if (pick)
        out << R"({"page": {"service": "Media", "action": "showSelectPicker", "args": ["", "flow", 1024, 768], "callbackId": "p"}})"
            << "\n"
            << R"({"tap": {"title": "从照片库中选择"}})" << "\n"
            << R"({"wait": 0.3})" << "\n"
            << R"({"pick": {"photo": 0}})" << "\n"
            << R"({"wait": 0.3})" << "\n";
    return path;
}

std::string home() { return folder() + "/home"; }
std::string savedPhoto() { return home() + "/Documents/flow.png"; }

void app(benchmark::State& state, const std::string& events) {
    for (auto _ : state)
        if (!runProcess({kApp, events, "--sandbox", home()})) state.SkipWithError("the app failed");
}

void imageMagick(benchmark::State& state) {
    for (auto _ : state)
        if (!imageMagickResize(photoJPEG(), "1024x768", folder() + "/imagemagick.png")) state.SkipWithError("convert failed");
}

void registerRuns() {
    const auto options = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7);
    };
    options(benchmark::RegisterBenchmark("app/flow", app, eventsFile("flow", {photoJPEG()}, true)));
    options(benchmark::RegisterBenchmark("app/launch with the photo", app, eventsFile("photo", {photoJPEG()}, false)));
    options(benchmark::RegisterBenchmark("app/launch", app, eventsFile("bare", {}, false)));
    options(benchmark::RegisterBenchmark("imagemagick/flow", imageMagick));
}

void report(const MedianReporter& reporter) {
    const double flow = reporter.median("app/flow"), theirs = reporter.median("imagemagick/flow");
    const double launchDecode = reporter.median("app/launch with the photo") - reporter.median("app/launch");
    if (!(flow > 0 && theirs > 0)) return;
    std::printf("whole flow, medians: app %.1f ms, ImageMagick %.1f ms; reading the photo at launch %.1f ms of the app's\n",
                flow * 1e3, theirs * 1e3, launchDecode * 1e3);
    std::printf("whole flow: ratio %.3f of ImageMagick (goal <= 0.35); %.3f without the read at launch\n", flow / theirs,
                (flow - launchDecode) / theirs);
    std::printf("saved: %s\n", fileSize(savedPhoto()) > 0 ? "yes" : "NO");
    std::printf("%s\n", flow / theirs <= 0.35 && fileSize(savedPhoto()) > 0 ? "goal met" : "goal NOT met");
}
}  // namespace

int main(int argc, char** argv) {
    return runAgainstImageMagick(argc, argv, [] {
        photoJPEG();
        registerRuns();
    }, report);
}
