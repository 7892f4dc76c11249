/*
 * Describes a reply without holding its data: where it came from, its type, its expected length
 * and its text encoding.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSURL.h"
#include "objc/NSObject.h"

class NSURLResponse : public NSObject {
public:
    // An expected length of -1 means the length is not known.
    std::shared_ptr<NSURLResponse> initWithURL_MIMEType_expectedContentLength_textEncodingName(
        std::shared_ptr<NSURL> url, std::string MIMEType, long long expectedContentLength,
        std::optional<std::string> textEncodingName);

    std::shared_ptr<NSURL> URL() const { return url_; }
    const std::string& MIMEType() const { return MIMEType_; }
    long long expectedContentLength() const { return expectedContentLength_; }
    // A reference into this response, so it must not outlive it; nullopt when no encoding was
    // given.
    const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }

    std::string description() const override;

private:
    std::shared_ptr<NSURL> url_;
    std::string MIMEType_;
    // Starts as unknown, since 0 would claim an empty body.
    long long expectedContentLength_ = -1;
    std::optional<std::string> textEncodingName_;
};
