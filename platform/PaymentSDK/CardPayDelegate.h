#pragma once
#include "Foundation/NSString.h"

// Hears the end of a card payment that the card-payment control started.
class CardPayDelegate {
public:
    virtual ~CardPayDelegate() = default;
    // Once per started payment, on the main thread, after the control's screen has gone:
    // "success", "fail" or "cancel".
    virtual void cardPayResult(const NSString& result) = 0;
};
