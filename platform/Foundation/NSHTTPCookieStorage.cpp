/*
 * Holds one process-wide cookie storage, made on first request.
 */
#include "NSHTTPCookieStorage.h"

namespace {
std::shared_ptr<NSHTTPCookieStorage>& theStorage() {
    static std::shared_ptr<NSHTTPCookieStorage> storage;
    return storage;
}
}  // namespace

std::shared_ptr<NSHTTPCookieStorage> NSHTTPCookieStorage::sharedHTTPCookieStorage() {
    auto& storage = theStorage();
    if (!storage) storage = alloc<NSHTTPCookieStorage>();
    return storage;
}

// Empties only the shared slot; callers still holding the old storage keep it.
void NSHTTPCookieStorage::resetSharedHTTPCookieStorage() { theStorage().reset(); }
