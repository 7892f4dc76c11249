/*
 * Keeps a response together with its body, moving both arguments into the object.
 */
#include "NSCachedURLResponse.h"

std::shared_ptr<NSCachedURLResponse> NSCachedURLResponse::initWithResponse_data(
    std::shared_ptr<NSURLResponse> response, std::string data) {
    response_ = std::move(response);
    data_ = std::move(data);
    return self<NSCachedURLResponse>();
}
