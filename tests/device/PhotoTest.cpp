// Taking a photo as a file: the sheet, the pickers, the saved file and the album.
#include <gtest/gtest.h>

#include "PhotoFixture.h"

using nlohmann::json;
using namespace TestPictures;

namespace {
// Plays the photo action from the page's call to the saved file: a choice on the sheet, a pick
// from library or camera, and the answer. Events go to the phone in order, with a wait after steps
// that move the picker, and the run's output is then searched for results, logs and errors. The
// pictures have four coloured quarters, so a few pixels tell whether one was stretched, turned or
// cropped. A cancelled or impossible choice gives no result at all, while a refused save answers
// with an empty path.
class Photo : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        library = writePNG(quarters(200, 100), file("wide.png"));
    }

    // Checks the form shared by a saved and a refused photo, status 1 and code 0 with exactly two
    // members, so the caller still has to look at the path. It uses EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    std::string answered(const PhoneRun& run, std::size_t n = 0) const {
        const json result = run.nth("result", n);
        EXPECT_EQ(result["status"], 1);
        EXPECT_EQ(result["message"]["code"], 0);
        EXPECT_EQ(result["message"].size(), 2u);
        return result["message"]["value"].get<std::string>();
    }

    std::string library;
};

TEST_F(Photo, TheSheetOffersLibraryCameraAndCancelInTheHostingView) {
    const PhoneRun run = this->run({device({library}), ask({"f", "n", 10, 10}), {{"inspect", "views"}}});
    // Searches depth first and gives null when no sheet is found. It is a std::function because
    // the lambda calls itself by name.
    std::function<json(const json&)> find = [&](const json& node) -> json {
        if (node["class"] == "UIActionSheet") return node;
        for (const auto& sub : node["subviews"])
            if (auto found = find(sub); !found.is_null()) return found;
        return nullptr;
    };
    const json sheet = find(run.last("views"));
    ASSERT_FALSE(sheet.is_null());
    EXPECT_EQ(sheet["title"], json());
    EXPECT_EQ(sheet["cancelButtonIndex"], 2);
    // UIKit uses -1 for a sheet without a destructive button.
    EXPECT_EQ(sheet["destructiveButtonIndex"], -1);
    std::vector<std::pair<std::string, int>> buttons;
    for (const auto& button : sheet["subviews"]) buttons.emplace_back(button["title"], button["buttonIndex"]);
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, int>>{{"从照片库中选择", 0}, {"拍照", 1}, {"取消", 2}}));
    // Nothing has been tapped yet, so the page must still be waiting.
    EXPECT_EQ(run.count("result"), 0u);
}

TEST_F(Photo, LibraryPickIsStretchedToTheAskedPixelsAndNotKept) {
    // The lambda is called on the spot to build the list. Both inspections come after the closing
    // wait, so they show the state once the picker has gone.
    const PhoneRun run = this->run([&] {
        auto events = fromLibrary({"photos/today", "visit", 50, 80});
        events.insert(events.begin(), device({library}));
        events.push_back({{"inspect", "album"}});
        events.push_back({{"inspect", "app"}});
        return events;
    }());
    const std::string path = answered(run);
    EXPECT_EQ(path, documents() + "/photos/today/visit.png");
    auto saved = read(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), CGSizeMake(50, 80));
    // Each quarter keeps its corner: stretched, neither cropped nor bordered.
    EXPECT_TRUE(near(pixel(*saved, 0, 0), kRed));
    EXPECT_TRUE(near(pixel(*saved, 49, 0), kGreen));
    EXPECT_TRUE(near(pixel(*saved, 0, 79), kBlue));
    EXPECT_TRUE(near(pixel(*saved, 49, 79), kWhite));
    // The quarters meet at 25 across and 40 down, so (24,39) is the last red pixel and (25,40) the
    // first white one.
    EXPECT_TRUE(near(pixel(*saved, 24, 39), kRed));
    EXPECT_TRUE(near(pixel(*saved, 25, 40), kWhite));
    // A picture that came from the library must not be added to the album.
    EXPECT_EQ(run.last("album"), json::array());
    EXPECT_EQ(run.last("app")["presentedViewController"], json());
    ASSERT_EQ(run.count("log"), 1u);
    // rfind() with position 0 looks at the start alone, so this is a test for the prefix.
    EXPECT_EQ(run.nth("log").get<std::string>().rfind("info{", 0), 0u);
}

TEST_F(Photo, WidthAndHeightReadAsThirtyTwoBitIntegers) {
    struct Case {
        json width, height;
        CGSize pixels;  // zero: nothing written
    };
    // 100.9 is cut to 100, "80px" gives its leading 80 and " +7 apples" gives 7. Text without a
    // number, true and null leave no usable width; true does not count as 1. 1e12 stops at
    // 2147483647, and even one row of that many pixels at four bytes each takes over 8 GB, so no
    // bitmap is made.
    for (const Case& c : {Case{100.9, "80px", {100, 80}}, Case{"100.9", " +7 apples", {100, 7}},
                          Case{"abc", 10, {0, 0}}, Case{1e12, 1, {0, 0}}, Case{-3, 10, {0, 0}},
                          Case{true, 10, {0, 0}}, Case{nullptr, 10, {0, 0}}}) {
        auto events = fromLibrary({"", "size", c.width, c.height});
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        const std::string path = answered(run);
        if (c.pixels.width == 0) {
            EXPECT_EQ(path, "") << c.width << " x " << c.height;
            continue;
        }
        auto saved = read(path);
        ASSERT_TRUE(saved) << c.width;
        EXPECT_EQ(saved->size(), c.pixels) << c.width << " x " << c.height;
    }
}

TEST_F(Photo, AJPEGTurnedByItsEXIFIsSavedUpright) {
    // Stored turned: the EXIF says the camera was held a quarter turn clockwise (6).
    auto stored = quarters(100, 200);
    const std::string turned = writeJPEG(stored, file("turned.jpg"), 6);
    auto events = fromLibrary({"", "upright", 40, 20});
    events.insert(events.begin(), device({turned}));
    const PhoneRun run = this->run(events);
    auto saved = read(answered(run));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), CGSizeMake(40, 20));
    // Turned clockwise, the stored top left (red) shows at the top right.
    EXPECT_TRUE(near(pixel(*saved, 2, 2), kBlue));
    // The whole turn can be followed here: stored bottom left (blue) moves to the top left, and
    // stored top right (green) to the bottom right.
    EXPECT_TRUE(near(pixel(*saved, 37, 2), kRed));
    EXPECT_TRUE(near(pixel(*saved, 2, 17), kWhite));
    EXPECT_TRUE(near(pixel(*saved, 37, 17), kGreen));
}

TEST_F(Photo, TheCropIsTheEditedPicture) {
    // The crop is x, y, width and height: from (100,50) and 100 by 50 it covers exactly the bottom
    // right quarter of the 200 by 100 picture, which is white.
    auto events = fromLibrary({"", "crop", 10, 10}, {{"photo", 0}, {"crop", {100, 50, 100, 50}}});
    events.insert(events.begin(), device({library}));
    const PhoneRun run = this->run(events);
    auto saved = read(answered(run));
    ASSERT_TRUE(saved);
    for (std::size_t y : {0u, 9u})
        for (std::size_t x : {0u, 9u}) EXPECT_TRUE(near(pixel(*saved, x, y), kWhite)) << x << "," << y;
}

TEST_F(Photo, CameraShotGoesToTheAlbumEvenWhenTheFileIsRefused) {
    const std::string shot = writeJPEG(quarters(64, 48), file("shot.jpg"));
    // The second folder leads out of Documents, so the file is refused and the path is empty, yet
    // the shot must still reach the album.
    for (const json& folder : {json("camera"), json("../outside")}) {
        const PhoneRun run = this->run({device({}, shot), ask({folder, "shot", 32, 24}), tap("拍照"), wait(),
                                        pick(json::object()), wait(), {{"inspect", "album"}}});
        const std::string path = answered(run);
        EXPECT_EQ(path, folder == "camera" ? documents() + "/camera/shot.png" : "");
        const json album = run.last("album");
        ASSERT_EQ(album.size(), 1u) << folder;
        // The album holds the shot at its own 64 by 48, not at the 32 by 24 asked for the file.
        EXPECT_EQ(album[0]["pixels"], json({64, 48}));
        EXPECT_TRUE(read(album[0]["path"]));
    }
    EXPECT_FALSE(std::filesystem::exists(sandbox() + "/outside"));
}

TEST_F(Photo, CameraPickerIsTheRearCameraWithControls) {
    const std::string shot = writeJPEG(quarters(64, 48), file("shot.jpg"));
    const PhoneRun run = this->run({device({}, shot), ask({"", "x", 8, 8}), tap("拍照"), wait(), {{"inspect", "views"}}});
    const json window = run.last("views");
    // The last subview lies on top, and that is where the picker's content is expected.
    const json content = window["subviews"].back();
    EXPECT_EQ(content["class"], "UIImagePickerContentView");
    // In UIKit source type 1 is the camera, and camera device 0 below is the rear one.
    EXPECT_EQ(content["sourceType"], 1);
    EXPECT_EQ(content["allowsEditing"], true);
    EXPECT_EQ(content["showsCameraControls"], true);
    EXPECT_EQ(content["cameraDevice"], 0);
    EXPECT_EQ(content["modalTransitionStyle"], 0);
}

TEST_F(Photo, WithoutACameraTheChoiceLogsAndAnswersNothing) {
    // The device has a library photo but no camera. The pick at the end is there to fail: its
    // error proves that no picker came up.
    const PhoneRun run = this->run({device({library}), ask({"", "x", 8, 8}), tap("拍照"), wait(), {{"inspect", "app"}},
                                    pick(json::object())});
    EXPECT_EQ(run.all("log"), std::vector<json>{"The camera is not available on this device"});
    EXPECT_EQ(run.last("app")["presentedViewController"], json());
    EXPECT_EQ(run.count("result"), 0u);
    EXPECT_EQ(run.last("error"), "no image picker is on screen");
}

TEST_F(Photo, CancelOnTheSheetOrInThePickerAnswersNothing) {
    // Two calls in one run: the first is cancelled on the sheet, the second in the open picker.
    // Their callback ids differ, but neither may get a result.
    const PhoneRun run = this->run({device({library}), ask({"", "a", 8, 8}, "sheet"), tap("取消"),
                                    ask({"", "b", 8, 8}, "picker"), tap("从照片库中选择"), wait(), pick("cancel"), wait(),
                                    {{"inspect", "app"}}, {{"inspect", "views"}}});
    EXPECT_EQ(run.count("result"), 0u);
    EXPECT_EQ(run.count("error"), 0u);
    EXPECT_EQ(run.last("app")["presentedViewController"], json());
    // Searches the dumped view tree as text, so a sheet left at any depth would be found.
    EXPECT_EQ(run.last("views").dump().find("UIActionSheet"), std::string::npos);
    // The directory iterator throws on a missing folder, so Documents has to exist here, and be
    // empty.
    EXPECT_EQ(filesIn(documents()), std::vector<std::string>{});
}

TEST_F(Photo, ASecondCallWhileTheSheetOrPickerIsUpAnswersOnlyTheSecond) {
    const json first = ask({"first", "one", 10, 10}, "first"), second = ask({"second", "two", 30, 20}, "second");
    // In the first order the second call arrives while the sheet is up, in the second while the
    // picker is. Either way a single pick follows, and it must use the second call's folder, name,
    // size and callback id.
    const std::vector<std::vector<json>> orders = {
        {first, second, tap("从照片库中选择"), wait(), pick({{"photo", 0}}), wait()},
        {first, tap("从照片库中选择"), wait(), second, pick({{"photo", 0}}), wait()}};
    for (auto events : orders) {
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        ASSERT_EQ(run.count("result"), 1u);
        EXPECT_EQ(run.nth("result")["callbackId"], "second");
        const std::string path = answered(run);
        EXPECT_EQ(path, documents() + "/second/two.png");
        EXPECT_EQ(read(path)->size(), CGSizeMake(30, 20));
        EXPECT_FALSE(std::filesystem::exists(documents() + "/first"));
    }
}

TEST_F(Photo, NoEditedPictureWritesATransparentOneOfTheAskedSize) {
    // With "edited" false the picker hands over no edited picture. The file is still written at 12
    // by 7, with all four channels of every pixel at 0, alpha included.
    auto events = fromLibrary({"", "empty", 12, 7}, {{"photo", 0}, {"edited", false}});
    events.insert(events.begin(), device({library}));
    events.push_back({{"inspect", "album"}});
    const PhoneRun run = this->run(events);
    auto saved = read(answered(run));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), CGSizeMake(12, 7));
    for (std::size_t y = 0; y < 7; ++y)
        for (std::size_t x = 0; x < 12; ++x) EXPECT_EQ(pixel(*saved, x, y), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(Photo, PickWithoutAPickerOrWhileItMovesIsAnError) {
    // The four picks fail for different reasons, in this order: no picker yet, a picker still
    // arriving because no wait follows the tap, index 1 where 0 is the only photo, and a crop 300
    // wide on a picture 200 wide. The last two messages also show that a refused pick leaves the
    // picker open.
    const PhoneRun run = this->run({device({library}), pick({{"photo", 0}}), ask({"", "x", 8, 8}), tap("从照片库中选择"),
                                    pick({{"photo", 0}}), wait(), pick({{"photo", 1}}), pick({{"photo", 0}, {"crop", {0, 0, 300, 10}}})});
    EXPECT_EQ(run.all("error"), (std::vector<json>{"no image picker is on screen", "the image picker is still moving",
                                                   "\"photo\" is the index of one of the device's 1 photos",
                                                   "\"crop\" must lie inside the picture"}));
    EXPECT_EQ(run.count("result"), 0u);
}
}  // namespace
