#include "NSHTTPCookieStorage.h"

std::shared_ptr<NSHTTPCookieStorage> NSHTTPCookieStorage::sharedHTTPCookieStorage() {
    static auto storage = alloc<NSHTTPCookieStorage>();
    return storage;
}
