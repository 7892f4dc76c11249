#pragma once
// A URL as the phone's older systems take it: strict about the characters a URL may hold,
// keeping the text exactly as given.
#include <memory>
#include <optional>
#include <string>

#include "objc/NSObject.h"

class NSURL : public NSObject {
public:
    // Null for a text that is not a URL: a character outside the URL character set, a "%"
    // without two hex digits after it, or a second "#". "[" and "]" may stand anywhere.
    static std::shared_ptr<NSURL> URLWithString(const std::string& text);
    // A "file://" URL for a path; a relative path is taken from the working folder, and an
    // existing folder gets a trailing slash.
    static std::shared_ptr<NSURL> fileURLWithPath(const std::string& path);

    const std::string& absoluteString() const { return text_; }
    // Empty when the text has none.
    const std::string& scheme() const { return scheme_; }
    // None for a URL without an authority ("mailto:x") or with an empty one ("file:///a").
    const std::optional<std::string>& host() const { return host_; }
    // Percent-decoded, without a trailing slash (except for the root "/").
    std::string path() const;
    // Without the "?" or "#"; empty when the text has none.
    const std::string& query() const { return query_; }
    const std::string& fragment() const { return fragment_; }
    bool isFileURL() const;

    std::string description() const override { return text_; }

private:
    void parse(const std::string& text);

    std::string text_;
    std::string scheme_;
    std::optional<std::string> host_;
    std::string encodedPath_;
    std::string query_;
    std::string fragment_;
};
