#pragma once
// The payment SDK's CardPayDelegate role, as the app's code uses it.
#include "PaymentSDK/CardPayDelegate.h"
