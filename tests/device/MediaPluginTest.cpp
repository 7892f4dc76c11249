// The photo action in this process, for what the console cannot bring about.
#include <gtest/gtest.h>

#include "Classes/MainViewController.h"
#include "Plugins/device/MediaPlugin.h"
#include "UIKit/UIImageRepresentation.h"
#include "WebShell/ShellBridge.h"
#include "support/AppFixture.h"
#include "support/TestPictures.h"

using nlohmann::json;

namespace {
// Calls the Media plugin directly in this process, with no sheet or picker being worked. ask()
// hands over the page's arguments, saveImage() is then given a ready-made picture, and answer()
// reads what the page was told. ask() has to come first, since the folder, name and size used by
// the save come from that call.
class MediaPluginTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstantPage::install();
        controller = objc_cast<MainViewController>(alloc<MainViewController>()->init());
        controller->view();
        plugin = objc_cast<MediaPlugin>(controller->getCommandInstance("Media"));
        ASSERT_TRUE(plugin);
    }

    void ask(const json& args) {
        plugin->showSelectPicker(
            ShellCommand::commandWithCallbackId_className_methodName_arguments("photo", "Media", "showSelectPicker", args));
    }

    // The value of the last answer the page got.
    std::string answer() const {
        // Goes from the newest script backwards and passes over those that are no callback.
        for (auto it = InstantPage::scripts.rbegin(); it != InstantPage::scripts.rend(); ++it)
            if (auto callback = ShellBridge::parseCallbackScript(*it)) return (*callback)["message"]["value"];
        // Differs from the empty text, which is a real answer: nothing was saved.
        return "no answer";
    }

    std::shared_ptr<MainViewController> controller;
    std::shared_ptr<MediaPlugin> plugin;
};

TEST_F(MediaPluginTest, NumbersBeyondThirtyTwoBitsTakeTheNearestEnd) {
    // 1e12 stops at 2147483647, as a number or as text, while -7.9 loses its fraction towards zero
    // and gives -7, not -8.
    for (const auto& [given, read] : {std::pair{json(1e12), 2147483647.0}, std::pair{json(-1e12), -2147483648.0},
                                      std::pair{json("99999999999"), 2147483647.0}, std::pair{json(-7.9), -7.0}}) {
        ask({"", "n", given, given});
        EXPECT_EQ(plugin->size(), CGSizeMake(read, read)) << given;
    }
}

TEST_F(MediaPluginTest, WithoutPNGDataTheFileIsAJPEG) {
    ask({"fallback", "photo", 16, 12});
    UIImagePNGRepresentationSetFailing(true);
    plugin->saveImage(TestPictures::quarters(32, 24));
    const std::string path = home() + "/Documents/fallback/photo.jpg";
    EXPECT_EQ(answer(), path);
    auto saved = TestPictures::read(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), CGSizeMake(16, 12));
    // JPEG is lossy, so red is matched with a tolerance of 24.
    EXPECT_TRUE(TestPictures::near(TestPictures::pixel(*saved, 1, 1), TestPictures::kRed, 24));
    EXPECT_FALSE(std::filesystem::exists(home() + "/Documents/fallback/photo.png"));
}

// The phone reduces the home it hands out; a home set by other means is reduced on the app's side.
TEST_F(MediaPluginTest, AHomeWrittenWithDotsIsComparedReduced) {
    // The folder x has to exist, or the file system could not follow "x/.." back to the home.
    std::filesystem::create_directories(home() + "/x");
    DeviceSettings::current().homeDirectory = home() + "/./x/..";
    ask({"f", "dots", 4, 4});
    plugin->saveImage(TestPictures::quarters(8, 8));
    EXPECT_EQ(answer(), home() + "/Documents/f/dots.png");
    EXPECT_TRUE(TestPictures::read(home() + "/Documents/f/dots.png"));
}

TEST_F(MediaPluginTest, APictureThatCannotBeMadeWritesNothing) {
    // At four bytes a pixel this would need 40,000,000,000 bytes.
    ask({"", "huge", 100000, 100000});
    plugin->saveImage(TestPictures::quarters(8, 8));
    EXPECT_EQ(answer(), "");
    EXPECT_FALSE(std::filesystem::exists(home() + "/Documents/huge.png"));
}
}  // namespace
