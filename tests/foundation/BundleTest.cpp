/*
 * Checks how a bundle turns its Info.plist into JSON, finds resources and is shared between
 * callers. The tests put files into a sandboxed bundle folder and then question NSBundle about
 * them. Order matters: a bundle object reads its Info.plist once, so the file has to be in place
 * before the first question about its contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSBundle.h"
#include "TemporarySandbox.h"

namespace {
using nlohmann::json;

constexpr const char* kInfoPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>CFBundleDisplayName</key><string>东港医院</string>
    <key>CFBundleShortVersionString</key><string>2.3.1</string>
    <key>UIStatusBarHidden</key><false/>
    <key>LSRequiresIPhoneOS</key><true/>
    <key>TolvaneTimeout</key><integer>30</integer>
    <key>TolvaneOffset</key><integer>-8</integer>
    <key>TolvaneRatio</key><real>0.75</real>
    <key>TolvaneBuilt</key><date>2014-06-01T08:00:00Z</date>
    <key>TolvaneSeal</key><data>AQID</data>
    <key>CFBundleURLTypes</key>
    <array>
        <dict>
            <key>CFBundleURLSchemes</key>
            <array><string>tolvanealipayforeastharbor</string></array>
        </dict>
    </array>
</dict>
</plist>
)";

// The binary form of {CFBundleIdentifier = "com.tolvane.app"; Count = -3; Flags = (true, 1.5)}.
const std::string kBinaryInfoPlist(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd3\x01\x02\x03\x04\x05\x06\x5f\x10\x12\x43\x46\x42\x75\x6e\x64"
    "\x6c\x65\x49\x64\x65\x6e\x74\x69\x66\x69\x65\x72\x55\x43\x6f\x75\x6e\x74\x55\x46\x6c\x61\x67\x73"
    "\x5f\x10\x0f\x63\x6f\x6d\x2e\x74\x6f\x6c\x76\x61\x6e\x65\x2e\x61\x70\x70\x13\xff\xff\xff\xff\xff"
    "\xff\xff\xfd\xa2\x07\x08\x09\x23\x3f\xf8\x00\x00\x00\x00\x00\x00\x08\x0f\x24\x2a\x30\x42\x4b\x4e"
    "\x4f\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x09\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x58",
    129);

class Bundle : public TemporarySandbox {
protected:
    std::string infoPlist() const { return bundle() + "/Info.plist"; }
};

TEST_F(Bundle, ReadsAnXMLInfoPlist) {
    writeFile(infoPlist(), kInfoPlist);
    // Dates and data have no JSON type of their own, so both are expected as strings: the date as
    // written, the data still in base64. json::array is spelled out because nested braces alone
    // leave the library to choose between an array and an object.
    const json expected = {
        {"CFBundleDisplayName", "东港医院"},
        {"CFBundleShortVersionString", "2.3.1"},
        {"UIStatusBarHidden", false},
        {"LSRequiresIPhoneOS", true},
        {"TolvaneTimeout", 30},
        {"TolvaneOffset", -8},
        {"TolvaneRatio", 0.75},
        {"TolvaneBuilt", "2014-06-01T08:00:00Z"},
        {"TolvaneSeal", "AQID"},
        {"CFBundleURLTypes", json::array({{{"CFBundleURLSchemes", json::array({"tolvanealipayforeastharbor"})}}})},
    };
    EXPECT_EQ(NSBundle::mainBundle()->infoDictionary(), expected);
    EXPECT_EQ(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString"), "2.3.1");
    // An absent key gives a JSON null.
    EXPECT_TRUE(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleVersion").is_null());
}

TEST_F(Bundle, ReadsABinaryInfoPlist) {
    // The contents include zero bytes, so the constant is built with an explicit length; as a
    // plain C string it would end at the first of them.
    writeFile(infoPlist(), kBinaryInfoPlist);
    // {true, 1.5} becomes an array because its first element is not a string that could serve as a
    // key. A JSON boolean does not equal a number, so a flag read as 1 would fail the comparison.
    const json expected = {{"CFBundleIdentifier", "com.tolvane.app"}, {"Count", -3}, {"Flags", {true, 1.5}}};
    EXPECT_EQ(NSBundle::mainBundle()->infoDictionary(), expected);
}

TEST_F(Bundle, ReadsTheInfoPlistOnlyOnce) {
    writeFile(infoPlist(), kInfoPlist);
    auto bundle = NSBundle::mainBundle();
    // This call makes the bundle read the file, and the check proves that something was loaded
    // before the file is removed.
    ASSERT_FALSE(bundle->infoDictionary().empty());
    std::filesystem::remove(infoPlist());
    // Reading again would find no file and give null instead of 30.
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("TolvaneTimeout"), 30);
}

TEST_F(Bundle, GivesAnEmptyDictionaryForAMissingOrUnusableInfoPlist) {
    struct Case {
        const char* name;
        // nullopt writes no file at all, while "" writes one of zero length.
        std::optional<std::string> contents;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"not a property list", "<html>"},
        {"an array at the root", "<plist><array><string>x</string></array></plist>"},
    };
    for (const Case& example : cases) {
        // A bundle reads its Info.plist once, so each case gets a bundle of its own.
        const std::string folder = bundle() + "/" + example.name;
        // The folder is made for the "missing" case too, so there only the Info.plist is absent.
        std::filesystem::create_directories(folder);
        if (example.contents) writeFile(folder + "/Info.plist", *example.contents);
        auto bundle = alloc<NSBundle>()->initWithPath(folder);
        // An empty object is not equal to a JSON null, so a failed read must still give a
        // dictionary.
        EXPECT_EQ(bundle->infoDictionary(), json::object()) << example.name;
    }
}

TEST_F(Bundle, IsOneObjectPerBundlePath) {
    auto first = NSBundle::mainBundle();
    EXPECT_EQ(NSBundle::mainBundle(), first);
    EXPECT_EQ(first->bundlePath(), bundle());

    const std::string other = bundle() + "/Other.app";
    // mainBundle() looks at the configured path on each call, so changing it leads to another
    // object, even though no folder was made at the new path.
    DeviceSettings::current().bundlePath = other;
    auto second = NSBundle::mainBundle();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->bundlePath(), other);
}

TEST_F(Bundle, FindsOnlyResourcesThatExist) {
    writeFile(bundle() + "/index.html", "<html>");
    writeFile(bundle() + "/README", "");
    std::filesystem::create_directories(bundle() + "/www");
    auto main = NSBundle::mainBundle();
    EXPECT_EQ(main->pathForResource_ofType("index", "html"), bundle() + "/index.html");
    // An empty type adds no dot: the name looked for is "README", not "README.".
    EXPECT_EQ(main->pathForResource_ofType("README", ""), bundle() + "/README");
    // A folder counts as a resource as well as a file.
    EXPECT_EQ(main->pathForResource_ofType("www", ""), bundle() + "/www");
    // The extension has to match whole; "htm" does not find index.html.
    EXPECT_EQ(main->pathForResource_ofType("index", "htm"), std::nullopt);
    EXPECT_EQ(main->pathForResource_ofType("missing", "html"), std::nullopt);
}
}  // namespace
