// Any size a page can send, through the console: the photo is saved at exactly that size, or
// the empty text answers when no bitmap of it can be made, and the phone's memory follows the
// bitmap, not the size's numbers.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "PhotoFixture.h"

using nlohmann::json;

namespace {
// AddressSanitizer keeps freed memory aside and shadows the rest: its peak says nothing of ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsOurs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsOurs = false;
#else
constexpr bool kMemoryIsOurs = true;
#endif
#else
constexpr bool kMemoryIsOurs = true;
#endif

struct MeasuredRun {
    std::vector<json> lines;
    long peakBytes = 0;
};

class PhotoSize : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        library = TestPictures::writePNG(TestPictures::quarters(200, 100), file("wide.png"));
    }

    // The phone as its own process, so that its peak resident memory is its own.
    MeasuredRun runMeasured(const json& width, const json& height) const {
        const std::string events = file("events.jsonl"), output = file("output.jsonl");
        {
            std::ofstream out(events);
            auto list = fromLibrary({"", "sized", width, height});
            list.insert(list.begin(), device({library}));
            for (const auto& event : list) out << event.dump() << '\n';
        }
        const std::string phone = TOLVANE_PHONE, home = sandbox();
        const pid_t child = fork();
        if (child == 0) {
            if (!freopen(output.c_str(), "w", stdout)) _exit(127);
            execl(phone.c_str(), phone.c_str(), events.c_str(), "--sandbox", home.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        EXPECT_EQ(wait4(child, &status, 0, &usage), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << width << " x " << height;
        MeasuredRun run;
        run.peakBytes = usage.ru_maxrss * 1024;
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);) run.lines.push_back(json::parse(line));
        return run;
    }

    static std::string answer(const MeasuredRun& run) {
        for (const auto& line : run.lines)
            if (line.contains("result")) return line["result"]["message"]["value"];
        return "no answer";
    }

    // Width and height from the PNG's header.
    static std::pair<std::uint32_t, std::uint32_t> pixelsOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        const auto word = [&](int at) {
            return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
                   header[at + 3];
        };
        return {word(16), word(20)};
    }

    std::string library;
};

TEST_F(PhotoSize, EverySizeSavesOrAnswersEmptyWithMemoryBoundedByTheBitmap) {
    struct Case {
        json width, height;
        bool saved;
    };
    const long baseline = runMeasured(1, 1).peakBytes;
    // The bitmap is capped at 512 MiB; a size within it is saved however thin, one beyond it or
    // below a pixel answers the empty text.
    for (const Case& c : {Case{1, 4194304, true}, Case{4194304, 1, true}, Case{2048, 2048, true}, Case{0, 5, false},
                          Case{-3, 4, false}, Case{46341, 46341, false}, Case{134217728, 2, false},
                          Case{2147483647, 2147483647, false}, Case{-2147483648, -2147483648, false}}) {
        const MeasuredRun run = runMeasured(c.width, c.height);
        const std::string path = answer(run);
        const std::string size = c.width.dump() + " x " + c.height.dump();
        if (!c.saved) {
            EXPECT_EQ(path, "") << size;
            EXPECT_EQ(filesIn(documents()), std::vector<std::string>{}) << size;
            continue;
        }
        ASSERT_EQ(path, documents() + "/sized.png") << size;
        const auto [width, height] = pixelsOf(path);
        EXPECT_EQ(json(width), c.width);
        EXPECT_EQ(json(height), c.height);
        const long bitmapBytes = c.width.get<long>() * c.height.get<long>() * 4;
        if (kMemoryIsOurs) {
            EXPECT_LE(run.peakBytes, baseline + 3 * bitmapBytes) << size;
        }
        std::filesystem::remove(path);
    }
}
}  // namespace
