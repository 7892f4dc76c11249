// A picture file's type and size from its header, before anything is decoded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ImageIO/CGImageSource.h"
#include "foundation/TemporarySandbox.h"
#include "support/TestPictures.h"

using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

namespace {
// Header bytes are built by hand or taken from a real picture, written to a file and opened as an
// image source, whose type and pixel sizes are then compared. The byte helpers chain together: a
// signature and an IHDR chunk make a PNG, a start marker with segments and a frame makes a JPEG,
// and cutting or swapping parts makes the broken ones. sourceFor writes to the same path each
// time, so one source is checked before the next is made. The second test skips the helpers and
// passes paths and URLs that must not open.
class ImageSource : public TemporarySandbox {
protected:
    CGImageSourceRef sourceFor(const Bytes& bytes) const {
        const std::string path = home() + "/picture";
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the source is created.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return CGImageSourceCreateWithURL(NSURL::fileURLWithPath(path), nullptr);
    }
    Bytes bytesOf(const std::string& path) const { return NSData::dataWithContentsOfFile(path)->bytes(); }
};

Bytes joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The length must not exceed what is there, because resize would then pad with zeros instead of
// cutting.
Bytes cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

const Bytes kPNGSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

Bytes ihdr(std::uint32_t width, std::uint32_t height) {
    // The chunk length 13 counts only the data: four bytes each for width and height and five more
    // for the format.
    Bytes chunk = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Sizes are written with the highest byte first: 70000 becomes 00 01 11 70 in hex.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<std::uint8_t>(value >> shift));
    // The first five bytes finish the data: 8 bits per channel, colour with alpha, and three
    // method bytes. The other four fill the checksum's place without being calculated, so these
    // headers are readable only while the checksum is not verified.
    return joined(chunk, {8, 6, 0, 0, 0, 0, 0, 0, 0});
}

// A baseline frame header of one component.
Bytes frame(std::uint16_t width, std::uint16_t height) {
    // The height comes before the width. The length 11 covers its own two bytes, the precision,
    // both sizes, the component count and three bytes for the one component.
    return {0xFF, 0xC0, 0, 11, 8, static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 1, 1, 0x11, 0};
}

// An application segment of the given payload length, filled with marker-like bytes.
Bytes segment(std::size_t payload) {
    // The length field counts its own two bytes, hence the 2 added. The largest payload is thus
    // 65533, which gives FF FF; a payload of 100 gives 00 66.
    Bytes bytes = {0xFF, 0xE1, static_cast<std::uint8_t>((payload + 2) >> 8), static_cast<std::uint8_t>(payload + 2)};
    // A reader that searched for the next marker instead of skipping by length would stumble over
    // these bytes.
    bytes.insert(bytes.end(), payload, 0xFF);
    return bytes;
}

TEST_F(ImageSource, ReadsTypeAndPixelsFromTheHeaderAlone) {
    using namespace TestPictures;
    const Bytes png = bytesOf(writePNG(quarters(40, 30), home() + "/real.png"));
    const Bytes jpeg = bytesOf(writeJPEG(quarters(24, 16), home() + "/real.jpg", 6));
    const Bytes soi = {0xFF, 0xD8};
    struct Case {
        const char* name;
        Bytes bytes;
        std::string type;
        json properties;
    };
    // Type and sizes can fail separately. A PNG has a type only once its whole IHDR is there, so a
    // cut at 20 bytes, right after the width, gives none, while a width of 0 loses only the sizes.
    // A JPEG keeps its type from the start marker alone, even when no frame follows.
    const Case cases[] = {
        {"PNG file", png, "public.png", {{"PixelWidth", 40}, {"PixelHeight", 30}}},
        {"JPEG file with EXIF", jpeg, "public.jpeg", {{"PixelWidth", 24}, {"PixelHeight", 16}}},
        {"PNG header, no body", joined(kPNGSignature, ihdr(70000, 3)), "public.png", {{"PixelWidth", 70000}, {"PixelHeight", 3}}},
        {"PNG width 0", joined(kPNGSignature, ihdr(0, 3)), "public.png", nullptr},
        {"PNG beyond 2^31-1", joined(kPNGSignature, ihdr(0x80000000u, 3)), "public.png", nullptr},
        {"PNG cut in IHDR", cut(joined(kPNGSignature, ihdr(5, 5)), 20), "", nullptr},
        {"PNG without IHDR first", joined(kPNGSignature, {0, 0, 0, 13, 'I', 'D', 'A', 'T'}), "", nullptr},
        {"JPEG frame after long segments", joined(joined(joined(soi, segment(65533)), segment(100)), frame(640, 480)),
         "public.jpeg", {{"PixelWidth", 640}, {"PixelHeight", 480}}},
        {"JPEG fill bytes and restart markers", joined(soi, joined({0xFF, 0xFF, 0xFF, 0xD0}, frame(3, 2))), "public.jpeg",
         {{"PixelWidth", 3}, {"PixelHeight", 2}}},
        {"JPEG height 0", joined(soi, frame(8, 0)), "public.jpeg", nullptr},
        {"JPEG scan before a frame", joined(soi, {0xFF, 0xDA, 0, 2}), "public.jpeg", nullptr},
        {"JPEG ends before a frame", joined(soi, {0xFF, 0xD9}), "public.jpeg", nullptr},
        {"JPEG cut in a segment", joined(soi, {0xFF, 0xE0, 0x10, 0, 1, 2}), "public.jpeg", nullptr},
        {"JPEG no marker after start", joined(soi, {0x12, 0x34}), "public.jpeg", nullptr},
        {"text", {'G', 'I', 'F', '8', '9', 'a'}, "", nullptr},
        {"empty", {}, "", nullptr},
    };
    for (const Case& c : cases) {
        const auto source = sourceFor(c.bytes);
        // Even an empty or unknown file gives a source; what is wrong with it shows only in the
        // type and the properties.
        ASSERT_TRUE(source) << c.name;
        EXPECT_EQ(CGImageSourceGetType(source), c.type) << c.name;
        EXPECT_EQ(CGImageSourceCopyPropertiesAtIndex(source, 0, nullptr), c.properties) << c.name;
        EXPECT_EQ(CGImageSourceCopyPropertiesAtIndex(source, 1, nullptr), json()) << c.name;
    }
}

TEST_F(ImageSource, OnlyARegularFileIsASource) {
    std::filesystem::create_directories(home() + "/folder");
    ASSERT_EQ(mkfifo((home() + "/fifo").c_str(), 0644), 0);
    // Opening a fifo for reading can wait for a writer, and /dev/zero never ends, so both must be
    // refused before any attempt to read them through.
    for (const std::string& path : {home() + "/folder", home() + "/fifo", std::string("/dev/zero"), home() + "/none"})
        EXPECT_FALSE(CGImageSourceCreateWithURL(NSURL::fileURLWithPath(path), nullptr)) << path;
    EXPECT_FALSE(CGImageSourceCreateWithURL(NSURL::URLWithString("http://example.com/a.png"), nullptr));
    EXPECT_FALSE(CGImageSourceCreateWithURL(nullptr, nullptr));
}
}  // namespace
