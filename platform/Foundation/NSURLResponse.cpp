/*
 * Fills a response from the caller's values in one call and describes it by URL and MIME type.
 */
#include "NSURLResponse.h"

#include "Foundation/NSString.h"

std::shared_ptr<NSURLResponse> NSURLResponse::initWithURL_MIMEType_expectedContentLength_textEncodingName(
    std::shared_ptr<NSURL> url, std::string MIMEType, long long expectedContentLength,
    std::optional<std::string> textEncodingName) {
    url_ = std::move(url);
    MIMEType_ = std::move(MIMEType);
    expectedContentLength_ = expectedContentLength;
    textEncodingName_ = std::move(textEncodingName);
    // Hands back this same object, so allocation and initialisation can be chained.
    return self<NSURLResponse>();
}

std::string NSURLResponse::description() const {
    return stringWithFormat("<NSURLResponse: %@ (%@)>", url_, MIMEType_);
}
