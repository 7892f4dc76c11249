// The app information as a page reads it through the phone's console.
#include <gtest/gtest.h>

#include "PluginShellFixture.h"
#include "support/PhoneRun.h"

using nlohmann::json;

namespace {
// Checks the answer to one page command from two sides. The first test runs the built phone and
// expects the values the build put into its Info.plist. The others call the action in-process on a
// list they write themselves, so they can choose odd values or leave keys out. Both look at the
// message sent to the page and at the log line that goes with it.
json getPhoneInfo(const json& args, const std::string& callbackId) {
    return {{"page", {{"service", "ReadConfigInfo"}, {"action", "getPhoneInfo"}, {"args", args}, {"callbackId", callbackId}}}};
}

// The build writes the project's version and build number into Info.plist.
const json kAnswer = {{"name", "东港医院"},       {"version", TOLVANE_VERSION}, {"lastVersion", TOLVANE_VERSION},
                      {"build", TOLVANE_BUILD_NUMBER}, {"platform", "iphone"}};
}  // namespace

// The action takes no notice of its arguments: none, a null, mixed types and an object with a
// "name" of its own give the same answer. The last would show at once if arguments could override
// the app's name.
TEST(AppInformation, AnswersTheSameForAnyArguments) {
    const std::vector<json> argumentLists = {json::array(), json{nullptr}, json{"x", 1, json::object()},
                                             json::array({{{"name", "other"}}})};
    std::vector<json> events = {{{"device", {{"systemVersion", "9.3"}}}}};
    // Ids run i0, i1 and so on, so each result can be matched to its own list below.
    for (std::size_t i = 0; i < argumentLists.size(); ++i) events.push_back(getPhoneInfo(argumentLists[i], "i" + std::to_string(i)));
    const PhoneRun run = runPhone(events);
    ASSERT_EQ(run.count("result"), argumentLists.size());
    for (std::size_t i = 0; i < argumentLists.size(); ++i) {
        const json result = run.nth("result", i);
        EXPECT_EQ(result["callbackId"], "i" + std::to_string(i));
        EXPECT_EQ(result["status"], 1);
        // False means that the page may drop its callback after this one answer.
        EXPECT_FALSE(result["keepCallback"]);
        EXPECT_EQ(result["message"], kAnswer) << argumentLists[i];
    }
    const std::string line = std::string(TOLVANE_VERSION) + ", " + TOLVANE_BUILD_NUMBER;
    // One log line for each call, and no others in the whole run.
    EXPECT_EQ(run.all("log"), std::vector<json>(argumentLists.size(), line));
}

namespace {
// Gives the plist tests a suite name of their own; the writing of the list, the call and the
// captured log come from the base fixture.
class AppInformationFromInfoPlist : public PluginShellFixture {};
}  // namespace

TEST_F(AppInformationFromInfoPlist, LogsVersionCommaBlankBuild) {
    // The blanks around "Ward 7" must reach the page untrimmed.
    writeInfoPlist(
        "<key>CFBundleDisplayName</key><string> Ward 7 </string>"
        "<key>CFBundleShortVersionString</key><string>2.1</string><key>CFBundleVersion</key><string>15</string>");
    // The action is called by its selector, hence the colon, which the page's command leaves out.
    const auto callbacks = perform("ReadConfigInfo", "getPhoneInfo:", json::array());
    EXPECT_EQ(logged, std::vector<std::string>{"2.1, 15"});
    ASSERT_EQ(callbacks.size(), 1u);
    // The one version key answers both "version" and "lastVersion".
    EXPECT_EQ(callbacks[0]["message"], json({{"name", " Ward 7 "}, {"version", "2.1"}, {"lastVersion", "2.1"},
                                              {"build", "15"}, {"platform", "iphone"}}));
}

// A key Info.plist lacks answers the empty text; the log line shows what was missing.
TEST_F(AppInformationFromInfoPlist, MissingKeysAnswerTheEmptyText) {
    writeInfoPlist("<key>CFBundleVersion</key><string>15</string>");
    const auto callbacks = perform("ReadConfigInfo", "getPhoneInfo:", json::array());
    // Foundation prints a missing object as "(null)", so the log differs from the empty text the
    // page gets.
    EXPECT_EQ(logged, std::vector<std::string>{"(null), 15"});
    ASSERT_EQ(callbacks.size(), 1u);
    // Missing keys do not make the command fail; the status is the same as for a full list.
    EXPECT_EQ(callbacks[0]["status"], 1);
    EXPECT_EQ(callbacks[0]["message"], json({{"name", ""}, {"version", ""}, {"lastVersion", ""}, {"build", "15"},
                                              {"platform", "iphone"}}));
}
