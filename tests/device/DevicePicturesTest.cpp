// The pictures a device is given, from the console: only picture files are taken, and a picture
// that turns out unreadable when picked is an error, not a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "PhotoFixture.h"

using nlohmann::json;
using namespace TestPictures;

namespace {
// Gives the phone picture files of many kinds and checks at which point a bad one is reported.
// Kind, size, file type and pixel count are judged when the device is set, from the file and its
// header. A picture whose header is good but whose body cannot be decoded passes that stage and
// fails when the user picks it. The fixture supplies the folder, the run of the phone and the
// events for asking and picking; the helpers here write damaged files byte by byte.
class DevicePictures : public PhotoFixture {
protected:
    // Binary mode keeps the bytes as they are. The cast is needed because streams write char.
    void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> bytesOf(const std::string& path) const { return NSData::dataWithContentsOfFile(path)->bytes(); }
};

TEST_F(DevicePictures, AnythingButAReadablePictureFileOfASaneSizeIsAnError) {
    const std::string picture = writePNG(quarters(8, 8), file("picture.png"));
    std::filesystem::create_directories(file("folder"));
    // A pipe with no writer would block a plain open for reading, so the kind of file has to be
    // known before it is opened.
    ASSERT_EQ(mkfifo(file("fifo").c_str(), 0644), 0);
    std::vector<std::uint8_t> big = bytesOf(picture);
    writeBytes(file("big.png"), big);
    // 256 shifted left by 20 is 268,435,456 bytes. One byte more is refused, while the file of
    // exactly that size is taken. Growing a file appends zeros, so the real picture stays intact
    // at the front.
    std::filesystem::resize_file(file("big.png"), (std::uintmax_t{256} << 20) + 1);
    writeBytes(file("huge.png"), big);
    std::filesystem::resize_file(file("huge.png"), std::uintmax_t{256} << 20);
    std::ofstream(file("text.png")) << "not a picture";
    // A header asking for a 1.6 GB bitmap.
    writeBytes(file("vast.png"), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
                                  0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 6, 0, 0, 0});
    writeBytes(file("locked.png"), big);
    // Takes away the owner's right to read too; the file can still be deleted, since that depends
    // on the folder.
    std::filesystem::permissions(file("locked.png"), std::filesystem::perms::none);
    struct Case {
        std::string path, error;  // error: empty when the file is taken
    };
    // The path "picture.png/x" goes through a file as if it were a folder, which the system
    // reports differently from a missing file.
    std::vector<Case> cases = {
        {file("folder"), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {file("fifo"), "is not a regular file"},
        {file("missing.png"), "cannot be read: No such file or directory"},
        {file("picture.png/x"), "cannot be read: Not a directory"},
        {file("big.png"), "is larger than 256 MiB"},
        {file("huge.png"), ""},
        {file("text.png"), "is not a PNG or JPEG picture"},
        {file("vast.png"), "has more pixels than the phone can show"},
        {picture, ""},
    };
    // Whoever may read any file reads this one too.
    if (geteuid() != 0) cases.push_back({file("locked.png"), "cannot be read"});
    for (const Case& c : cases) {
        // Each path is tried as the camera's picture and as the second photo of the library. The
        // first photo is good, so an error must name the bad one.
        for (const json& settings : {json{{"camera", c.path}}, json{{"photos", {picture, c.path}}}}) {
            // this-> is needed because the new variable is also called run and hides the fixture's
            // method from here on.
            const PhoneRun run = this->run({{{"device", settings}}, {{"launch", json::object()}}});
            // The message is the quoted path and then the reason. For a file that is taken null is
            // expected, which is what last() gives when there was no error line.
            const json expected = c.error.empty() ? json() : json("\"" + c.path + "\" " + c.error);
            EXPECT_EQ(run.last("error"), expected) << settings;
            EXPECT_EQ(run.count("crashed"), 0u) << settings;
        }
    }
}

TEST_F(DevicePictures, AGoodHeaderOverABadBodyFailsOnlyWhenPicked) {
    std::vector<std::uint8_t> png = bytesOf(writePNG(quarters(16, 16), file("whole.png")));
    // The signature is 8 bytes and the chunk 25, so cutting at 33 keeps the size readable and
    // removes all the image data.
    png.resize(33);  // the signature and the IHDR chunk
    // Filler that forms no valid chunk, so the file goes on after its header but cannot be
    // decoded.
    png.insert(png.end(), 64, 0x5A);
    writeBytes(file("broken.png"), png);
    // A frame header and then the end: no scan to decode.
    writeBytes(file("broken.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 16, 0, 16, 1, 1, 0x11,
                                    0, 0xFF, 0xD9});
    for (const std::string& broken : {file("broken.png"), file("broken.jpg")}) {
        // The failed pick leaves the picker open, so the cancel after it is what closes it. The
        // wait lets it go before the app is inspected.
        const PhoneRun library = this->run({device({broken}), ask({"", "x", 8, 8}), tap("从照片库中选择"), wait(),
                                            pick({{"photo", 0}}), pick("cancel"), wait(), {{"inspect", "app"}}});
        // The same steps with the broken file as the camera's picture. Here the pick takes no
        // photo number.
        const PhoneRun camera = this->run({device({}, broken), ask({"", "x", 8, 8}), tap("拍照"), wait(),
                                           pick(json::object()), pick("cancel"), wait(), {{"inspect", "app"}}});
        // One error in the whole run, no answer to the page from the failed pick or the cancel,
        // and nothing left presented.
        for (const PhoneRun* run : {&library, &camera}) {
            EXPECT_EQ(run->all("error"), std::vector<json>{"the picture can no longer be read"}) << broken;
            EXPECT_EQ(run->count("result"), 0u);
            EXPECT_EQ(run->last("app")["presentedViewController"], json()) << broken;
        }
    }
    // After four runs no file may remain in the documents folder, not even a partly written one.
    EXPECT_EQ(filesIn(documents()), std::vector<std::string>{});
}
}  // namespace
