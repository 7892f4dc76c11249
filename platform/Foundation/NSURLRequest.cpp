/*
 * Wraps a URL, stored without a check, in a new request and describes it by that URL.
 */
#include "NSURLRequest.h"

#include "Foundation/NSString.h"

std::shared_ptr<NSURLRequest> NSURLRequest::requestWithURL(std::shared_ptr<NSURL> url) {
    auto request = alloc<NSURLRequest>();
    request->url_ = std::move(url);
    return request;
}

std::string NSURLRequest::description() const { return stringWithFormat("<NSURLRequest: %@>", url_); }
