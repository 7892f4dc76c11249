/*
 * Keeps a response and its body together as one object, which the accessors only read.
 */
#pragma once
#include <memory>
#include <string>

#include "Foundation/NSURLResponse.h"
#include "objc/NSObject.h"

class NSCachedURLResponse : public NSObject {
public:
    // The data is the response's body, as bytes.
    std::shared_ptr<NSCachedURLResponse> initWithResponse_data(std::shared_ptr<NSURLResponse> response,
                                                               std::string data);

    std::shared_ptr<NSURLResponse> response() const { return response_; }
    // The reference points into this object, so copy the bytes if they must outlive it.
    const std::string& data() const { return data_; }

private:
    std::shared_ptr<NSURLResponse> response_;
    std::string data_;
};
