// The app's start as the phone's console shows it.
#include <gtest/gtest.h>

#include <regex>

#include "support/PhoneRun.h"

using nlohmann::json;

namespace {
// Starts the app on a phone of a given system version and checks the state it reports. Most tests
// go through one helper that sets the device, launches and inspects, in that order, since the
// console refuses a device setting after the launch. They then read the "app" line for windows,
// views and caches, or the "loaded" line for what the page saw. The reload and memory warning
// tests write their own event lists because they need a step after the launch.
json device(const std::string& version) { return {{"device", {{"systemVersion", version}, {"screen", {320, 568}}}}}; }

PhoneRun launchAndInspect(const std::string& version) {
    return runPhone({device(version), {{"launch", json::object()}}, {{"inspect", "app"}}});
}
}  // namespace

// The window fills the whole 320 x 568 screen. The orientation value 2 is UIKit's portrait mask, 1
// shifted left by 1, so no other orientation is allowed.
TEST(Launch, BuildsTheWindowAroundTheMainViewController) {
    const json app = launchAndInspect("7.0").last("app");
    EXPECT_EQ(app["window"]["frame"], json({0, 0, 320, 568}));
    EXPECT_TRUE(app["window"]["key"]);
    EXPECT_EQ(app["rootViewController"], "UINavigationController");
    EXPECT_EQ(app["navigationStack"], json({"MainViewController"}));
    EXPECT_TRUE(app["navigationBarHidden"]);
    EXPECT_EQ(app["supportedInterfaceOrientations"], 2);
}

// Cookie policy 0 is Foundation's "always accept". The capacities are bytes: 8 x 1024 x 1024 in
// memory and 32 x 1024 x 1024 on disk.
TEST(Launch, InstallsTheCachePolicyBeforeAnyRequest) {
    const json app = launchAndInspect("7.1.2").last("app");
    EXPECT_EQ(app["cookieAcceptPolicy"], 0);
    EXPECT_EQ(app["urlCache"]["memoryCapacity"], 8388608);
    EXPECT_EQ(app["urlCache"]["diskCapacity"], 33554432);
    EXPECT_EQ(app["urlCache"]["diskPath"], "nsurlcache");
}

struct VersionCase {
    const char* version;
    int statusBarStyle;
    // Origin x and y, then width and height.
    json webViewFrame;
};

class LaunchOnVersion : public testing::TestWithParam<VersionCase> {};

// From 7.0 on, the view moves up by the 20 points of the status bar and grows by as much, 548 + 20
// = 568, so its lower edge stays at 548. On 6.1 the shell's frame is left alone. 10.3.1 guards
// against comparing versions as text, where "10" sorts before "7".
TEST_P(LaunchOnVersion, SetsStatusBarAndWebViewFrameFromSeven) {
    const auto& param = GetParam();
    const json app = launchAndInspect(param.version).last("app");
    EXPECT_EQ(app["statusBarStyle"], param.statusBarStyle);
    EXPECT_EQ(app["webView"]["frame"], param.webViewFrame);
}

// The shell makes the web view with its view's bounds, 320 x 548 below the status bar.
INSTANTIATE_TEST_SUITE_P(Versions, LaunchOnVersion,
                         testing::Values(VersionCase{"7.0", 1, {0, -20, 320, 568}},
                                         VersionCase{"7.1.2", 1, {0, -20, 320, 568}},
                                         VersionCase{"10.3.1", 1, {0, -20, 320, 568}},
                                         VersionCase{"6.1", 0, {0, 0, 320, 548}}));

TEST(Launch, RegistersTheAppUserAgentAfterTheShells) {
    const PhoneRun run = launchAndInspect("7.0");
    const std::string agent = run.last("app")["userAgent"];
    // The system version appears with an underscore, 7_0. The app's suffix follows the closing
    // bracket of the shell's number with no blank between them, and nothing may come after it.
    const std::regex form(R"(^Mozilla/5\.0 \(iPhone; CPU iPhone OS 7_0 like Mac OS X\).* \(\d+\)Tolvane/5316$)");
    EXPECT_TRUE(std::regex_match(agent, form)) << agent;
    // The page itself saw the suffixed agent, so registering it later than the first load would
    // fail here.
    EXPECT_EQ(run.nth("loaded")["userAgent"], agent);
}

TEST(Launch, LoadsTheStartPageAndTurnsTheWebViewBlack) {
    const PhoneRun run = launchAndInspect("7.0");
    ASSERT_EQ(run.count("loaded"), 1u);
    // Only the end of the address is fixed; what precedes it depends on where the app is
    // installed.
    EXPECT_TRUE(run.nth("loaded")["url"].get<std::string>().ends_with("/www/index.html"));
    EXPECT_EQ(run.last("app")["webView"]["backgroundColor"], json({0, 0, 0, 1}));
}

// The second load must end with a black web view too.
TEST(Launch, ReloadLoadsThePageAgain) {
    const PhoneRun run = runPhone({{{"launch", json::object()}}, {{"reload", json::object()}}, {{"inspect", "app"}}});
    EXPECT_EQ(run.count("loaded"), 2u);
    EXPECT_EQ(run.last("app")["webView"]["backgroundColor"], json({0, 0, 0, 1}));
}

TEST(MemoryWarning, EmptiesBothStoresOfTheSharedCache) {
    const PhoneRun run = runPhone(
        {{{"launch", json::object()}}, {{"inspect", "app"}}, {{"memoryWarning", json::object()}}, {{"inspect", "app"}}});
    const json before = run.nth("app")["urlCache"];
    const json after = run.last("app")["urlCache"];
    // Both stores must hold something before the warning, or finding them empty afterwards would
    // prove nothing.
    EXPECT_GT(before["memoryEntries"], 0);
    EXPECT_GT(before["diskEntries"], 0);
    EXPECT_EQ(after["memoryEntries"], 0);
    EXPECT_EQ(after["diskEntries"], 0);
}
