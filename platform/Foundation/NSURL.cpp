#include "NSURL.h"

#include <uriparser/Uri.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "PercentEscapes.h"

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

// The phone's older systems took any text made of URL characters with well-formed escapes and
// at most one "#"; "[" and "]" could stand anywhere, not only around an IPv6 host.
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

// A scheme is a letter followed by letters, digits, "+", "-" and "."; a text whose first ":"
// follows anything else, or comes after a "/", "?" or "#", has no scheme.
std::size_t schemeLength(std::string_view text) {
    const std::size_t colon = text.find_first_of(":/?#");
    if (colon == std::string_view::npos || colon == 0 || text[colon] != ':') return 0;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isASCIIAlphanumeric(c) && c != '+' && c != '-' && c != '.') return 0;
    }
    return colon;
}

// The host of an authority: without user information and port; an IPv6 literal without its
// brackets.
std::string hostOf(std::string_view authority) {
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return std::string(authority.substr(1, authority.find(']') - 1));
    return std::string(authority.substr(0, authority.find(':')));
}

std::string percentDecoded(std::string text) {
    const char* end = uriUnescapeInPlaceExA(text.data(), URI_FALSE, URI_BR_DONT_TOUCH);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string percentEscapedPath(const std::string& path) { return percentEscaped(path, isPathCharacter); }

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
    url->parse(text);
    return url;
}

std::shared_ptr<NSURL> NSURL::fileURLWithPath(const std::string& path) {
    if (path.empty()) return nullptr;
    return URLWithString("file://" + percentEscapedPath(absoluteFilePath(path)));
}

// Splits as RFC 3986 reads any reference: scheme ":", "//" authority, path, "?" query, "#" fragment.
void NSURL::parse(const std::string& text) {
    text_ = text;
    std::string_view rest = text_;
    if (const std::size_t length = schemeLength(rest); length > 0) {
        scheme_ = std::string(rest.substr(0, length));
        rest.remove_prefix(length + 1);
    }
    if (const std::size_t mark = rest.find('#'); mark != std::string_view::npos) {
        fragment_ = std::string(rest.substr(mark + 1));
        rest = rest.substr(0, mark);
    }
    if (const std::size_t mark = rest.find('?'); mark != std::string_view::npos) {
        query_ = std::string(rest.substr(mark + 1));
        rest = rest.substr(0, mark);
    }
    if (rest.starts_with("//")) {
        const std::size_t end = std::min(rest.find('/', 2), rest.size());
        if (std::string host = hostOf(rest.substr(2, end - 2)); !host.empty()) host_ = std::move(host);
        rest.remove_prefix(end);
    }
    encodedPath_ = std::string(rest);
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
