// Bytes of heap that each hidden dialog overlay keeps, per dialog kind, in a release build: the
// hidden overlays stay in the view tree, one per request, for the life of the page.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

#include "Foundation/DeviceSettings.h"
#include "Phone/Phone.h"
#include "Phone/PhoneOutput.h"

namespace {
// Live heap bytes of the whole program, counted by the replaced operators new and delete below.
std::size_t liveBytes = 0;

struct DialogKind {
    const char* name;
    const char* action;      // of the "Dialog" service
    const char* args;        // the command's arguments, as JSON
    const char* closeEvent;  // the console event that answers and hides the overlay
    double budgetBytes;      // what a hidden overlay of the kind may keep; 0 for no budget
};

// One row per dialog kind that stays in the view tree once closed.
constexpr DialogKind kKinds[] = {
    {"DateWheel", "showDatePicker", R"([null, "2020-02-29"])", R"({"tap": {"title": "确定"}})", 4096},
    // The panel slides for 0.3 s each way and takes no touches meanwhile.
    {"ListPicker", "showSelectPicker", R"([null, 1, [{"value": "内科", "id": "d01"}, {"value": "外科", "id": "d02"}]])",
     "{\"wait\": 0.3}\n{\"tap\": {\"title\": \"确定\"}}\n{\"wait\": 0.3}", 0},
};

constexpr int kOverlays = 200;

std::string requests(const DialogKind& kind, int count, int& nextId) {
    std::string events;
    for (int i = 0; i < count; ++i, ++nextId)
        events += std::string(R"({"page": {"service": "Dialog", "action": ")") + kind.action + R"(", "args": )" + kind.args +
                  R"(, "callbackId": "c)" + std::to_string(nextId) + "\"}}\n" + kind.closeEvent + "\n";
    return events;
}

void play(Phone& phone, const std::string& events) {
    std::istringstream lines(events);
    phone.play(lines);
}

void BytesPerHiddenOverlay(benchmark::State& state, const DialogKind& kind) {
    const std::filesystem::path sandbox = std::filesystem::temp_directory_path() / "tolvane-memory-benchmark";
    std::ostream discarded(nullptr);
    PhoneOutput::setStream(&discarded);
    double perOverlay = 0;
    for (auto _ : state) {
        DeviceSettings::current().bundlePath = TOLVANE_BUNDLE_DIR;
        Phone phone(Phone::Options{std::nullopt, sandbox.string()}, "AppDelegate");
        if (!phone.prepareSandbox()) state.SkipWithError("no sandbox");
        int nextId = 0;
        // The first overlay also pays for what is made once (the plugin, caches).
        play(phone, "{\"launch\": {}}\n{\"wait\": 1}\n" + requests(kind, 1, nextId));
        const std::size_t before = liveBytes;
        play(phone, requests(kind, kOverlays, nextId));
        perOverlay = static_cast<double>(liveBytes - before) / kOverlays;
    }
    PhoneOutput::setStream(&std::cout);
    std::filesystem::remove_all(sandbox);
    state.counters["bytes_per_overlay"] = perOverlay;
    if (kind.budgetBytes > 0)
        state.SetLabel(perOverlay < kind.budgetBytes ? "within its budget of " + std::to_string(int(kind.budgetBytes)) + " B"
                                                     : "OVER its budget of " + std::to_string(int(kind.budgetBytes)) + " B");
}

const bool registered = [] {
    for (const DialogKind& kind : kKinds)
        benchmark::RegisterBenchmark((std::string("HiddenOverlay/") + kind.name).c_str(), BytesPerHiddenOverlay, kind)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
}  // namespace

// What the allocator really holds for each block: its usable size and its chunk header, not
// just the bytes asked for.
namespace {
constexpr std::size_t kChunkHeader = sizeof(std::size_t);

std::size_t held(void* block) { return malloc_usable_size(block) + kChunkHeader; }

void* allocate(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    liveBytes += held(block);
    return block;
}

void release(void* block) {
    if (!block) return;
    liveBytes -= held(block);
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* pointer) noexcept { release(pointer); }
void operator delete[](void* pointer) noexcept { release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { release(pointer); }

BENCHMARK_MAIN();
