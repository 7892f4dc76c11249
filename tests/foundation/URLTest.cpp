/*
 * Checks which texts are taken as URLs, how an accepted URL splits into its parts, and how file
 * URLs are made from paths. The first two are tables run through parameterised tests: a text is
 * judged by its characters and escapes and not by whether its parts make sense, so the second
 * table also holds odd but accepted texts. The file URL tests look at the disk and the working
 * directory, because the result depends on both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "Foundation/NSURL.h"

namespace {
struct AcceptanceCase {
    std::string text;
    bool accepted;
};

// GoogleTest finds this overload by the argument's type and uses it to name a failing case;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const AcceptanceCase& example, std::ostream* out) { *out << '"' << example.text << '"'; }

class URLAcceptance : public ::testing::TestWithParam<AcceptanceCase> {};

TEST_P(URLAcceptance, TakesOnlyWhatOlderSystemsTook) {
    const AcceptanceCase& example = GetParam();
    EXPECT_EQ(NSURL::URLWithString(example.text) != nullptr, example.accepted) << '"' << example.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, URLAcceptance,
    ::testing::Values(
        AcceptanceCase{"http://www.example.com/index.html", true},
        AcceptanceCase{"https://pay.example.com:8443/a/b?x=1&y=%E4%BD%A0#top", true},
        AcceptanceCase{"tolvanealipayforeastharbor:", true},
        AcceptanceCase{"tolvanealipayforeastharbor://safepay/?result=%7B%7D", true},
        AcceptanceCase{"mailto:desk@example.com", true},
        AcceptanceCase{"tel:+86-10-1234", true},
        AcceptanceCase{"http://[::1]:8080/", true},
        AcceptanceCase{"http://a.com/!$&'()*+,;=:@-._~", true},
        AcceptanceCase{"relative/path?q", true},
        AcceptanceCase{"http://a.com/a b", false},
        AcceptanceCase{"http://a.com/\"x\"", false},
        AcceptanceCase{"http://a.com/<x>", false},
        AcceptanceCase{"http://a.com/a\\b", false},
        AcceptanceCase{"http://a.com/a^b", false},
        AcceptanceCase{"http://a.com/a`b", false},
        AcceptanceCase{"http://a.com/?q={}", false},
        AcceptanceCase{"http://a.com/a|b", false},
        AcceptanceCase{"http://a.com/\t", false},
        AcceptanceCase{"http://a.com/\x7f", false},
        AcceptanceCase{std::string("http://a.com/\0x", 15), false},
        AcceptanceCase{"http://a.com/\xe4\xbd\xa0", false},
        AcceptanceCase{"http://a.com/100%", false},
        AcceptanceCase{"http://a.com/%2", false},
        AcceptanceCase{"http://a.com/%zz", false},
        AcceptanceCase{"http://a.com/#a#b", false},
        // Older systems did not check the parts of a URL, and took brackets anywhere.
        AcceptanceCase{"http://a.com:port/", true},
        AcceptanceCase{"http://a.com/[x]", true},
        AcceptanceCase{"http://a.com/?q=[1]&r=]#[", true},
        AcceptanceCase{"1http://a.com/", true}));

struct ComponentCase {
    std::string text;
    std::string scheme;
    // No value means that the URL has no host, which is kept apart from an empty text; a missing
    // scheme or query is just empty.
    std::optional<std::string> host;
    std::string path;
    std::string query;
};

void PrintTo(const ComponentCase& example, std::ostream* out) { *out << '"' << example.text << '"'; }

class URLComponents : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(URLComponents, SplitLikeThePhone) {
    const ComponentCase& example = GetParam();
    auto url = NSURL::URLWithString(example.text);
    ASSERT_NE(url, nullptr) << example.text;
    // The text is handed back as it was given: splitting and decoding touch only the parts.
    EXPECT_EQ(url->absoluteString(), example.text);
    EXPECT_EQ(url->description(), example.text);
    EXPECT_EQ(url->scheme(), example.scheme);
    EXPECT_EQ(url->host(), example.host);
    EXPECT_EQ(url->path(), example.path);
    EXPECT_EQ(url->query(), example.query);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, URLComponents,
    ::testing::Values(
        ComponentCase{"http://user:pw@Www.Example.com:8080/a/b%20c/?x=1#f", "http", "Www.Example.com", "/a/b c", "x=1"},
        ComponentCase{"http://a.com", "http", "a.com", "", ""},
        ComponentCase{"http://a.com/", "http", "a.com", "/", ""},
        ComponentCase{"http://a.com?q=%2F", "http", "a.com", "", "q=%2F"},
        ComponentCase{"http://[fe80::1]/x", "http", "fe80::1", "/x", ""},
        ComponentCase{"tolvanealipayforeastharbor:", "tolvanealipayforeastharbor", std::nullopt, "", ""},
        ComponentCase{"mailto:x", "mailto", std::nullopt, "x", ""},
        ComponentCase{"file:///var/mobile/a%23b.html", "file", std::nullopt, "/var/mobile/a#b.html", ""},
        ComponentCase{"www/index.html?v=2", "", std::nullopt, "www/index.html", "v=2"},
        ComponentCase{"http://a.com:port/[x]?q=[1]", "http", "a.com", "/[x]", "q=[1]"},
        ComponentCase{"baidumap://map/geocoder?address=%E4%B8%9C&referer=(null)", "baidumap", "map", "/geocoder",
                      "address=%E4%B8%9C&referer=(null)"},
        ComponentCase{"1http://a.com/", "", std::nullopt, "1http://a.com", ""}));

TEST(URL, RecognisesFileURLsWhateverTheCase) {
    EXPECT_TRUE(NSURL::URLWithString("file:///a")->isFileURL());
    EXPECT_TRUE(NSURL::URLWithString("FILE:///a")->isFileURL());
    EXPECT_FALSE(NSURL::URLWithString("http://a.com/file")->isFileURL());
    // The whole scheme has to match; a test of the first four letters would take this one.
    EXPECT_FALSE(NSURL::URLWithString("files:///a")->isFileURL());
}

TEST(FileURL, EscapesWhatAPathCannotHold) {
    // The folder does not exist, so nothing on disk can add a closing slash. The %e in the name is
    // plain text: its percent sign becomes %25, and path() turns it back into the very same name.
    auto url = NSURL::fileURLWithPath("/no-such-folder/www/a b#c?d%e\xe4\xbd\xa0.html");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->absoluteString(), "file:///no-such-folder/www/a%20b%23c%3Fd%25e%E4%BD%A0.html");
    EXPECT_EQ(url->path(), "/no-such-folder/www/a b#c?d%e\xe4\xbd\xa0.html");
    EXPECT_TRUE(url->isFileURL());
    EXPECT_EQ(url->host(), std::nullopt);
}

TEST(FileURL, MarksAFolderAndResolvesARelativePath) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    // The temporary folder exists, so the URL ends in a slash even where the given path does not.
    EXPECT_EQ(NSURL::fileURLWithPath(folder)->absoluteString().back(), '/');
    // A relative path is resolved against the process's working directory at the time of the call.
    EXPECT_EQ(NSURL::fileURLWithPath("relative.html")->path(),
              (std::filesystem::current_path() / "relative.html").string());
    // An empty path gives no URL, and not the working directory.
    EXPECT_EQ(NSURL::fileURLWithPath(""), nullptr);
}
}  // namespace
