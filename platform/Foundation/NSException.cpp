/*
 * Builds exception objects and throws them as shared pointers.
 */
#include "NSException.h"

std::shared_ptr<NSException> NSException::exceptionWithName_reason_userInfo(const NSString& name, const NSString& reason,
                                                                          const nlohmann::json& userInfo) {
    auto exception = alloc<NSException>();
    exception->name_ = name;
    exception->reason_ = reason;
    exception->userInfo_ = userInfo;
    return exception;
}

// The thrown pointer shares ownership, so the exception outlives the unwound frames.
void NSException::raise() { throw self<NSException>(); }
