// The "%@" text of a nested value: its cost per byte written, at depths from 250 to 2,000 levels,
// against a flat list whose text is as long, in the same run. Written in one pass, the ratio
// stays level as the depth grows; a text re-copied at each level costs more per byte the deeper
// it goes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Foundation/NSString.h"

namespace {
constexpr int kDepths[] = {250, 500, 1000, 2000};

// Lists and dictionaries in turn, a text at the bottom: what a page's nested value looks like.
nlohmann::json nested(int depth) {
    nlohmann::json value = "ward 3";
    for (int level = 0; level < depth; ++level)
        value = level % 2 ? nlohmann::json{{"next", std::move(value)}} : nlohmann::json::array({std::move(value)});
    return value;
}

// A flat list of texts whose "%@" text is about as long as the nested value's.
nlohmann::json flatAsLongAs(std::size_t bytes) {
    nlohmann::json list = nlohmann::json::array();
    const std::string item(60, 'x');
    for (std::size_t written = 0; written < bytes; written += item.size() + 6) list.push_back(item);
    return list;
}

void describe(benchmark::State& state, const nlohmann::json& value) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = NSDescription(value);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_NestedDescription(benchmark::State& state) {
    describe(state, nested(static_cast<int>(state.range(0))));
}

void BM_FlatDescription(benchmark::State& state) {
    describe(state, flatAsLongAs(NSDescription(nested(static_cast<int>(state.range(0)))).size()));
}

void depths(benchmark::internal::Benchmark* benchmark) {
    for (int depth : kDepths) benchmark->Arg(depth);
}

BENCHMARK(BM_NestedDescription)->Apply(depths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatDescription)->Apply(depths)->Unit(benchmark::kMillisecond);

// Keeps each run's mean time per iteration, by its full name ("BM_NestedDescription/250").
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::map<int, double> ratios;
    for (int depth : kDepths) {
        const double nestedTime = reporter.seconds["BM_NestedDescription/" + std::to_string(depth)];
        const double flatTime = reporter.seconds["BM_FlatDescription/" + std::to_string(depth)];
        if (nestedTime > 0 && flatTime > 0) ratios[depth] = nestedTime / flatTime;
    }
    for (const auto& [depth, ratio] : ratios) std::printf("depth %d: nested / flat time for the same bytes %.2f\n", depth, ratio);
    if (ratios.count(kDepths[0]) && ratios.count(kDepths[3])) {
        const double growth = ratios[kDepths[3]] / ratios[kDepths[0]];
        std::printf("ratio at %d levels over ratio at %d levels: %.2f (goal <= 2, linear)\n%s\n", kDepths[3], kDepths[0],
                    growth, growth <= 2 ? "goal met" : "goal NOT met");
    }
    benchmark::Shutdown();
    return 0;
}
