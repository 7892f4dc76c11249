// Other apps reached by URL scheme: which the system lets the app ask about and open.
#include <gtest/gtest.h>

#include "Foundation/NSURL.h"
#include "UIKit/UIApplication.h"
#include "foundation/TemporarySandbox.h"

namespace {
class OpenURL : public TemporarySandbox {
protected:
    // Two apps are installed but only iosamap is declared in Info.plist, which leaves baidumap as
    // the case that is installed yet undeclared.
    void SetUp() override {
        TemporarySandbox::SetUp();
        writeFile(bundle() + "/Info.plist",
                  "<plist version=\"1.0\"><dict><key>LSApplicationQueriesSchemes</key>"
                  "<array><string>iosamap</string></array></dict></plist>");
        DeviceSettings::current().installedAppSchemes = {"baidumap", "iosamap"};
        UIApplication::setHandOffObserver([this](const std::string& url) { handedOff.push_back(url); });
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it has to be cleared before the fixture
        // is destroyed.
        UIApplication::setHandOffObserver(nullptr);
        TemporarySandbox::TearDown();
    }
    std::vector<std::string> handedOff;
};
}  // namespace

TEST_F(OpenURL, AsksOnlyAboutInstalledAppsAndFromNineOnOnlyDeclaredOnes) {
    struct Case {
        const char* version;
        const char* url;
        bool canOpen;
    };
    // The same baidumap URL is answered with true on 8.4 and false on 9.0, since the declared list
    // counts only from 9 on. Schemes match whatever their case, need no slashes after the colon,
    // and a URL without a scheme is refused.
    const Case cases[] = {
        {"8.4", "baidumap://map", true},  {"8.4", "IOSAMAP://x", true},       {"8.4", "weixin://x", false},
        {"8.4", "relative/path", false},  {"9.0", "baidumap://map", false},   {"9.0", "iosamap://x", true},
        {"10.3.1", "iOSAmap:x", true},    {"9.0", "tolvanealipayforeastharbor://safepay", false},
    };
    auto application = UIApplication::sharedApplication();
    for (const Case& c : cases) {
        // The version changes under one application object, so canOpenURL must read it on each
        // call and not keep an earlier answer.
        DeviceSettings::current().systemVersion = c.version;
        EXPECT_EQ(application->canOpenURL(NSURL::URLWithString(c.url)), c.canOpen) << c.version << " " << c.url;
    }
    EXPECT_FALSE(application->canOpenURL(nullptr));
}

// The declared list limits asking, not opening.
TEST_F(OpenURL, OpensEveryInstalledSchemeAndTellsTheObserver) {
    // On 9.0 canOpenURL refuses baidumap, yet opening it must still work.
    DeviceSettings::current().systemVersion = "9.0";
    auto application = UIApplication::sharedApplication();
    EXPECT_TRUE(application->openURL(NSURL::URLWithString("baidumap://map?q=1")));
    EXPECT_FALSE(application->openURL(NSURL::URLWithString("weixin://x")));
    EXPECT_FALSE(application->openURL(nullptr));
    // Refused and null URLs leave no entry: the observer hears only of the one that opened.
    EXPECT_EQ(handedOff, std::vector<std::string>{"baidumap://map?q=1"});
}

TEST_F(OpenURL, FreshDeviceSettingsHaveNoOtherApps) {
    // Replaces the installed list from SetUp with the default one, while the observer stays in
    // place to show that nothing is handed off.
    DeviceSettings::current() = DeviceSettings{};
    EXPECT_FALSE(UIApplication::sharedApplication()->openURL(NSURL::URLWithString("iosamap://x")));
    EXPECT_TRUE(handedOff.empty());
}
