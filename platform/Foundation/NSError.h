/*
 * Carries a failure as a domain, a code and a readable text, filled in once by the factory and
 * only read afterwards.
 */
#pragma once
#include <memory>

#include "NSString.h"
#include "objc/NSObject.h"

class NSError : public NSObject {
public:
    static std::shared_ptr<NSError> errorWithDomain_code_description(const NSString& domain, long code,
                                                                     const NSString& description) {
        auto error = alloc<NSError>();
        error->domain_ = domain;
        error->code_ = code;
        error->description_ = description;
        return error;
    }

    NSString domain() const { return domain_; }
    long code() const { return code_; }
    NSString localizedDescription() const { return description_; }
    /* Same text as localizedDescription, so printing an error shows neither its domain nor its
       code. */
    std::string description() const override { return description_; }

private:
    NSString domain_;
    long code_ = 0;
    NSString description_;
};
