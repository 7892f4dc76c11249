#pragma once
// The platform's exception class. Raising throws the exception object itself, as a
// std::shared_ptr<NSException>, so code that guards a call catches exactly that and lets
// anything else pass on:
//   try { ... } catch (const std::shared_ptr<NSException>& exception) { ... }
#include <memory>

#include <nlohmann/json.hpp>

#include "NSString.h"
#include "objc/NSObject.h"

inline constexpr const char* NSInvalidArgumentException = "NSInvalidArgumentException";

class NSException : public NSObject {
public:
    static std::shared_ptr<NSException> exceptionWithName_reason_userInfo(const NSString& name, const NSString& reason,
                                                                        const nlohmann::json& userInfo);

    const NSString& name() const { return name_; }
    const NSString& reason() const { return reason_; }
    // A dictionary, or null.
    const nlohmann::json& userInfo() const { return userInfo_; }

    [[noreturn]] void raise();

    std::string description() const override { return reason_; }

private:
    NSString name_;
    NSString reason_;
    nlohmann::json userInfo_;
};
