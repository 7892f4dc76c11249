// The map hand-off as a page meets it through the phone's console.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/PhoneRun.h"

using nlohmann::json;

namespace {
// Plays the map hand-off action on a simulated phone and checks which URL is handed to another
// app, or which error goes back to the page. device() and openRoute() build the events, runPhone()
// plays them, and handedOff() and queryItems() take the URLs apart again. Where both map apps can
// open, Baidu Maps is expected; a successful hand-off is expected to leave the page without a
// result. The closing fixture test skips the events: it sets DeviceSettings in this process and
// calls perform() itself.
json device(const std::vector<std::string>& apps, const std::string& version = "7.1.2") {
    return {{"device", {{"apps", apps}, {"systemVersion", version}}}};
}

json openRoute(const json& args, const std::string& callbackId = "route") {
    return {{"page", {{"service", "BaiduMap"}, {"action", "openRoutePlanView"}, {"args", args}, {"callbackId", callbackId}}}};
}

// The coordinates are text here, so they must turn up in AMap's URL character for character; the
// address goes into Baidu's URL alone.
const json kHospital = {{"hospital", "东港医院"}, {"lat", "39.915"}, {"lon", "116.404"}, {"address", "北京市"}};

std::vector<std::string> handedOff(const PhoneRun& run) {
    std::vector<std::string> urls;
    for (const json& handOff : run.all("handedOff")) urls.push_back(handOff["url"]);
    return urls;
}

// Works byte by byte: "%E5" becomes the single byte 0xE5, so a UTF-8 character escaped as three
// groups is whole again after three rounds. A "%" with fewer than two characters after it is
// copied as it stands, and "+" stays a plus.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two hex digits; the loop's own step then passes the "%".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query items of a URL as a map app reads them: split at "&", then at the first "=", then decoded.
std::map<std::string, std::string> queryItems(const std::string& url) {
    std::map<std::string, std::string> items;
    // Without a "?" find() gives npos, and npos + 1 wraps to 0, so the whole text is read as
    // items.
    std::size_t start = url.find('?') + 1;
    while (start <= url.size()) {
        // The last item has no "&" after it, so npos is cut down to the text's size; start then
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(url.find('&', start), url.size());
        const std::string item = url.substr(start, end - start);
        const std::size_t equals = item.find('=');
        // An item without "=" becomes a key with an empty value, because substr(0, npos) takes it
        // whole. Decoding comes after the splitting, so an escaped "%26" cannot part a value in
        // two.
        items[item.substr(0, equals)] = equals == std::string::npos ? "" : percentDecoded(item.substr(equals + 1));
        start = end + 1;
    }
    return items;
}

const std::string kBaiduURL =
    "baidumap://map/geocoder?address=%E5%8C%97%E4%BA%AC%E5%B8%82&referer=%E4%B8%9C%E6%B8%AF%E5%8C%BB%E9%99%A2";
const std::string kAMapURL =
    "iosamap://viewMap?sourceApplication=tolvane&backScheme=iostest&poiname=%E4%B8%9C%E6%B8%AF%E5%8C%BB%E9%99%A2"
    "&lat=39.915&lon=116.404&dev=1";
}  // namespace

TEST(MapHandOff, TriesBaiduMapsFirstThenAMapAndAnswersOnlyWhenNeitherOpens) {
    struct Case {
        std::vector<std::string> apps;
        std::vector<std::string> opened;
    };
    // The second case lists iosamap first and still expects Baidu's URL, so the order of the
    // installed list must not decide. The last case has apps, but neither map app, and counts like
    // an empty phone.
    const Case cases[] = {
        {{"baidumap"}, {kBaiduURL}},
        {{"iosamap", "baidumap"}, {kBaiduURL}},
        {{"iosamap"}, {kAMapURL}},
        {{}, {}},
        {{"tolvanealipayforeastharbor", "weixin"}, {}},
    };
    for (const Case& example : cases) {
        const PhoneRun run = runPhone({device(example.apps), openRoute(json::array({kHospital}))});
        const std::string apps = json(example.apps).dump();
        EXPECT_EQ(handedOff(run), example.opened) << apps;
        // The log names Baidu in each case, also when AMap opens or nothing does.
        EXPECT_EQ(run.all("log").front(), "openBaiduView") << apps;
        if (example.opened.empty()) {
            ASSERT_EQ(run.count("result"), 1u) << apps;
            EXPECT_EQ(run.nth("result"), json({{"callbackId", "route"}, {"status", 9}, {"message", "Error"},
                                               {"keepCallback", false}}));
        } else {
            EXPECT_EQ(run.count("result"), 0u) << apps;
        }
    }
}

TEST(MapHandOff, PutsNumbersInDecimalFormAndMissingMembersAsNull) {
    // The address is left out on purpose of the "(null)" text, and 116.0 must lose its fraction
    // and read "116" while 39.915 stays as it is.
    const json destination = {{"hospital", 7}, {"lat", 39.915}, {"lon", 116.0}};
    const PhoneRun baidu = runPhone({device({"baidumap"}), openRoute(json::array({destination}))});
    EXPECT_EQ(handedOff(baidu), std::vector<std::string>{"baidumap://map/geocoder?address=(null)&referer=7"});

    // Baidu's URL carries no coordinates, so the number format shows in AMap's. The second call
    // sends an empty object, which still counts as a destination and is handed off with three
    // "(null)" values.
    const PhoneRun amap = runPhone({device({"iosamap"}), openRoute(json::array({destination})), openRoute(json::array({json::object()}))});
    EXPECT_EQ(handedOff(amap), (std::vector<std::string>{
                                   "iosamap://viewMap?sourceApplication=tolvane&backScheme=iostest&poiname=7"
                                   "&lat=39.915&lon=116&dev=1",
                                   "iosamap://viewMap?sourceApplication=tolvane&backScheme=iostest&poiname=(null)"
                                   "&lat=(null)&lon=(null)&dev=1"}));
}

// Each call reads all four members anew: what the first sent is gone from the second.
TEST(MapHandOff, SecondCallReplacesEveryValue) {
    // The second call gives a hospital alone, so its address must read "(null)" and not the first
    // call's. The unknown member "extra" and the second argument "more" must have no effect.
    const PhoneRun run = runPhone({device({"baidumap"}), openRoute(json::array({kHospital}), "first"),
                                   openRoute({{{"hospital", "B"}, {"extra", "ignored"}}, "more"}, "second")});
    EXPECT_EQ(handedOff(run), (std::vector<std::string>{kBaiduURL, "baidumap://map/geocoder?address=(null)&referer=B"}));
    EXPECT_EQ(run.all("log"), (std::vector<json>{"openBaiduView", "openBaiduView"}));
}

// "&", "=", "+" and ";" inside a value are escaped too, so the map app reads the value back whole.
TEST(MapHandOff, NameAndAddressComeBackWhole) {
    // Left unescaped, the "&" would end the name at "A" and start a new item with the key "B".
    const json destination = {{"hospital", "A&B=1 + C;D"}, {"lat", "39.9"}, {"lon", "116.4"}, {"address", "A&B=1"}};
    for (const char* app : {"baidumap", "iosamap"}) {
        const PhoneRun run = runPhone({device({app}), openRoute(json::array({destination}))});
        ASSERT_EQ(run.count("handedOff"), 1u) << app;
        const auto items = queryItems(handedOff(run).front());
        if (std::string(app) == "baidumap") {
            EXPECT_EQ(items, (std::map<std::string, std::string>{{"address", "A&B=1"}, {"referer", "A&B=1 + C;D"}}));
        } else {
            EXPECT_EQ(items.at("poiname"), "A&B=1 + C;D");
            EXPECT_EQ(items.at("lat"), "39.9");
            // Six are sourceApplication, backScheme, poiname, lat, lon and dev; a value broken at
            // "&" would add a seventh.
            EXPECT_EQ(items.size(), 6u);
        }
    }
}

// The coordinates go into AMap's URL unchanged, so one that a URL cannot hold makes no URL.
TEST(MapHandOff, CoordinatesThatMakeNoURLAnswerError) {
    // A space, a "%" without hex digits and a second "#" are each not allowed in a URL as they
    // stand.
    for (const json& lat : {json("39 9"), json("39%"), json("#1#2")}) {
        const PhoneRun run = runPhone({device({"iosamap"}), openRoute(json::array({{{"hospital", "H"}, {"lat", lat}, {"lon", "1"}}}))});
        EXPECT_EQ(run.count("handedOff"), 0u) << lat;
        EXPECT_EQ(run.nth("result")["status"], 9) << lat;
    }
}

TEST(MapHandOff, WithoutADestinationObjectOpensNothingAndAnswersError) {
    // Braces around one value make a JSON array, so these are [null], ["东港医院"] and [42]. The last
    // one wraps the destination in a further array, so the first argument is an array and not an
    // object.
    for (const json& args : {json::array(), json{nullptr}, json{"东港医院"}, json{42}, json::array({json::array({kHospital})})}) {
        const PhoneRun run = runPhone({device({"baidumap", "iosamap"}), openRoute(args)});
        EXPECT_EQ(run.count("handedOff"), 0u) << args;
        ASSERT_EQ(run.count("result"), 1u) << args;
        EXPECT_EQ(run.nth("result")["message"], "Error") << args;
    }
}

// From 9.0 on the system answers only for schemes Info.plist declares; the app declares both.
TEST(MapHandOff, OpensOnNineWithTheDeclaredSchemes) {
    for (const char* version : {"9.0", "10.3.1"}) {
        const PhoneRun run = runPhone({device({"iosamap"}, version), openRoute(json::array({kHospital}))});
        EXPECT_EQ(handedOff(run), std::vector<std::string>{kAMapURL}) << version;
    }
}

TEST(MapHandOff, AppsSettingTakesAListOfSchemesOnly) {
    // A bare text is no list, and one number or null among the entries is enough to have the
    // setting refused with a single error.
    for (const json& apps : {json("baidumap"), json{1}, json{"baidumap", nullptr}}) {
        const PhoneRun run = runPhone({{{"device", {{"apps", apps}}}}});
        EXPECT_EQ(run.count("error"), 1u) << apps;
    }
}

#include "PluginShellFixture.h"

namespace {
class MapHandOffQueryableSchemes : public PluginShellFixture {
protected:
    void SetUp() override {
        PluginShellFixture::SetUp();
        // Both apps are installed but iosamap alone is declared, so the system version is what
        // decides between them.
        writeInfoPlist("<key>LSApplicationQueriesSchemes</key><array><string>iosamap</string></array>");
        DeviceSettings::current().installedAppSchemes = {"baidumap", "iosamap"};
    }
};
}  // namespace

// With Baidu Maps installed but not declared, 9.0 cannot ask about it, so AMap gets the destination.
TEST_F(MapHandOffQueryableSchemes, NineSkipsAnUndeclaredScheme) {
    const std::pair<const char*, const char*> cases[] = {{"8.4", "baidumap://"}, {"9.0", "iosamap://"}};
    for (const auto& [version, scheme] : cases) {
        DeviceSettings::current().systemVersion = version;
        // In this fixture the name means the inherited list, which hides the free function above.
        // It is emptied so that the count of one below belongs to this version alone.
        handedOff.clear();
        EXPECT_TRUE(perform("BaiduMap", "openRoutePlanView:", json::array({kHospital})).empty()) << version;
        ASSERT_EQ(handedOff.size(), 1u) << version;
        EXPECT_TRUE(handedOff[0].starts_with(scheme)) << version << ": " << handedOff[0];
    }
}
