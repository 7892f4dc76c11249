// Showing the view tree (`inspect "views"`) with the hidden overlays that gather one per dialog
// request: its cost must grow with their number, not with its square. The fitted complexity is
// printed beside the runs.
#include <benchmark/benchmark.h>

#include "Phone/Inspector.h"
#include "UIKit/UIView.h"

namespace {
std::shared_ptr<UIView> rootWithHiddenOverlays(std::size_t overlays) {
    auto root = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 568));
    for (std::size_t i = 0; i < overlays; ++i) {
        auto overlay = alloc<UIView>()->initWithFrame(CGRectZero);
        overlay->setHidden(true);
        root->addSubview(overlay);
    }
    return root;
}

void BM_InspectHiddenOverlays(benchmark::State& state) {
    const auto root = rootWithHiddenOverlays(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Inspector::view(root));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_InspectHiddenOverlays)->RangeMultiplier(2)->Range(2000, 16000)->Unit(benchmark::kMillisecond)
    ->Complexity();
}  // namespace

BENCHMARK_MAIN();
