#include "NSURL.h"

#include <uriparser/Uri.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace {
bool isASCIIAlphanumeric(unsigned char c) { return c < 0x80 && std::isalnum(c); }

bool isURLCharacter(unsigned char c) {
    // strchr would find the terminating zero, so a NUL byte is checked apart.
    return isASCIIAlphanumeric(c) || (c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr);
}

bool isPathCharacter(unsigned char c) {
    return isASCIIAlphanumeric(c) || (c != 0 && std::strchr("-._~!$&'()*+,;=:@/", c) != nullptr);
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isEscapeAt(std::string_view text, std::size_t i) {
    return i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]);
}

// uriparser lets through what the phone refused: stray "%" signs, a second "#", and it never
// sees the bytes after an embedded NUL.
bool hasURLCharactersOnly(std::string_view text) {
    int fragmentMarks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isURLCharacter(c)) return false;
        if (c == '%' && !isEscapeAt(text, i)) return false;
        if (c == '#' && ++fragmentMarks > 1) return false;
    }
    return true;
}

std::string textOf(const UriTextRangeA& range) {
    return range.first ? std::string(range.first, range.afterLast) : std::string();
}

// The path runs from the end of the scheme and authority to the query or fragment.
std::string encodedPathOf(const std::string& text, const UriUriA& uri) {
    std::size_t start = uri.scheme.first ? static_cast<std::size_t>(uri.scheme.afterLast - text.data()) + 1 : 0;
    if (uri.hostText.first) start = std::min(text.find_first_of("/?#", start + 2), text.size());
    const std::size_t end = std::min(text.find_first_of("?#", start), text.size());
    return text.substr(start, end - start);
}

std::string percentDecoded(std::string text) {
    const char* end = uriUnescapeInPlaceExA(text.data(), URI_FALSE, URI_BR_DONT_TOUCH);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string percentEscapedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (isPathCharacter(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string absoluteFilePath(const std::string& path) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error).string();
    if (error) absolute = path;
    if (absolute.back() != '/' && std::filesystem::is_directory(absolute, error)) absolute += '/';
    return absolute;
}
}  // namespace

std::shared_ptr<NSURL> NSURL::URLWithString(const std::string& text) {
    if (!hasURLCharactersOnly(text)) return nullptr;
    auto url = alloc<NSURL>();
    return url->parse(text) ? url : nullptr;
}

std::shared_ptr<NSURL> NSURL::fileURLWithPath(const std::string& path) {
    if (path.empty()) return nullptr;
    return URLWithString("file://" + percentEscapedPath(absoluteFilePath(path)));
}

bool NSURL::parse(const std::string& text) {
    // The parser's ranges point into the text it read, so it reads the copy this URL keeps.
    text_ = text;
    UriUriA uri;
    const char* errorPosition = nullptr;
    if (uriParseSingleUriA(&uri, text_.c_str(), &errorPosition) != URI_SUCCESS) return false;
    scheme_ = textOf(uri.scheme);
    if (uri.hostText.first && uri.hostText.first != uri.hostText.afterLast) host_ = textOf(uri.hostText);
    encodedPath_ = encodedPathOf(text_, uri);
    query_ = textOf(uri.query);
    fragment_ = textOf(uri.fragment);
    uriFreeUriMembersA(&uri);
    return true;
}

std::string NSURL::path() const {
    std::string encoded = encodedPath_;
    if (encoded.size() > 1 && encoded.back() == '/') encoded.pop_back();
    return percentDecoded(std::move(encoded));
}

bool NSURL::isFileURL() const {
    static constexpr std::string_view kFile = "file";
    if (scheme_.size() != kFile.size()) return false;
    for (std::size_t i = 0; i < kFile.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(scheme_[i])) != kFile[i]) return false;
    return true;
}
