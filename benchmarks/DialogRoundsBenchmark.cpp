// Whether long use slows the dialogs down: one phone answers 1,000 rounds of the three dialogs
// through its console, and the cost of a round late in its life (rounds 100 to 1,000) is set
// against its cost early on (rounds 10 to 100). The date wheel and the list picker stay hidden
// in the view tree after each round, so the tree grows by two overlays a round.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Foundation/DeviceSettings.h"
#include "Phone/Phone.h"
#include "Phone/PhoneOutput.h"

namespace {
constexpr int kEarlyFrom = 10;
constexpr int kLateFrom = 100;
constexpr int kRounds = 1000;
// Late rounds may cost this much more than early ones.
constexpr double kAllowedGrowth = 1.20;

struct RoundKind {
    const char* name;
    const char* after;  // console events that end each round, after the dialogs
};

// The page's reload looks its web view up, which lies behind every hidden overlay.
constexpr RoundKind kKinds[] = {
    {"Dialogs", ""},
    {"DialogsThenReload", "{\"reload\": {}}\n"},
};

// Each dialog answers with "确定"; the list's panel and the text dialog fade for 0.3 s each way
// and take no touches meanwhile.
std::string dialogs(int number) {
    const std::string id = std::to_string(number);
    return R"({"page": {"service": "Dialog", "action": "showDatePicker", "args": [null, "2020-02-29"], "callbackId": "d)" +
           id + R"("}}
{"tap": {"title": "确定"}}
{"page": {"service": "Dialog", "action": "showSelectPicker", "args": [null, 1, [{"value": "内科"}, {"value": "外科"}]], "callbackId": "l)" +
           id + R"("}}
{"wait": 0.3}
{"tap": {"title": "确定"}}
{"wait": 0.3}
{"page": {"service": "Dialog", "action": "showEditDialog", "args": ["姓名", "name", "张三"], "callbackId": "t)" +
           id + R"("}}
{"wait": 0.3}
{"tap": {"title": "确定"}}
{"wait": 0.3}
)";
}

std::size_t answers(const std::string& output) {
    std::size_t count = 0;
    for (auto at = output.find("{\"result\""); at != std::string::npos; at = output.find("{\"result\"", at + 1)) ++count;
    return count;
}

// The phone's own thread's processor time: the other work on a shared machine does not count.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double meanMicroseconds(const std::vector<double>& seconds, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += seconds[static_cast<std::size_t>(i)];
    return sum / (to - from) * 1e6;
}

void CostPerRound(benchmark::State& state, const RoundKind& kind) {
    const std::filesystem::path sandbox = std::filesystem::temp_directory_path() / "tolvane-rounds-benchmark";
    std::ostringstream output;
    PhoneOutput::setStream(&output);
    std::vector<double> seconds(kRounds);
    for (auto _ : state) {
        DeviceSettings::current().bundlePath = TOLVANE_BUNDLE_DIR;
        Phone phone(Phone::Options{std::nullopt, sandbox.string()}, "AppDelegate");
        if (!phone.prepareSandbox()) state.SkipWithError("no sandbox");
        std::istringstream launch("{\"launch\": {}}\n{\"wait\": 1}\n");
        phone.play(launch);
        for (int i = 0; i < kRounds; ++i) {
            output.str("");
            std::istringstream events(dialogs(i) + kind.after);
            const double start = threadSeconds();
            phone.play(events);
            seconds[static_cast<std::size_t>(i)] = threadSeconds() - start;
            if (answers(output.str()) != 3) {
                state.SkipWithError(("round " + std::to_string(i) + " did not answer all three dialogs").c_str());
                break;
            }
        }
    }
    PhoneOutput::setStream(&std::cout);
    std::filesystem::remove_all(sandbox);
    const double early = meanMicroseconds(seconds, kEarlyFrom, kLateFrom);
    const double late = meanMicroseconds(seconds, kLateFrom, kRounds);
    state.counters["us_per_round_10_100"] = early;
    state.counters["us_per_round_100_1000"] = late;
    state.counters["late_to_early"] = late / early;
    state.SetLabel(late / early <= kAllowedGrowth ? "within 20 % growth" : "OVER 20 % growth");
}

const bool registered = [] {
    for (const RoundKind& kind : kKinds)
        benchmark::RegisterBenchmark((std::string("CostPerRound/") + kind.name).c_str(), CostPerRound, kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
}  // namespace

BENCHMARK_MAIN();
