#pragma once
#include <atomic>
#include <memory>

#include "objc/NSObject.h"

enum NSHTTPCookieAcceptPolicy {
    NSHTTPCookieAcceptPolicyAlways = 0,
    NSHTTPCookieAcceptPolicyNever = 1,
    NSHTTPCookieAcceptPolicyOnlyFromMainDocumentDomain = 2,
};

class NSHTTPCookieStorage : public NSObject {
public:
    static std::shared_ptr<NSHTTPCookieStorage> sharedHTTPCookieStorage();
    // The next sharedHTTPCookieStorage() is a new storage with the phone's default policy.
    static void resetSharedHTTPCookieStorage();

    NSHTTPCookieAcceptPolicy cookieAcceptPolicy() const { return policy_; }
    void setCookieAcceptPolicy(NSHTTPCookieAcceptPolicy policy) { policy_ = policy; }

private:
    // The phone's own default.
    std::atomic<NSHTTPCookieAcceptPolicy> policy_ = NSHTTPCookieAcceptPolicyOnlyFromMainDocumentDomain;
};
