/*
 * A request that carries only its URL: set through the factory, shared with callers, and with no
 * setter.
 */
#pragma once
#include <memory>

#include "Foundation/NSURL.h"
#include "objc/NSObject.h"

class NSURLRequest : public NSObject {
public:
    static std::shared_ptr<NSURLRequest> requestWithURL(std::shared_ptr<NSURL> url);

    std::shared_ptr<NSURL> URL() const { return url_; }

    std::string description() const override;

private:
    std::shared_ptr<NSURL> url_;
};
