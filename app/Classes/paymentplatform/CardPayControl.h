#pragma once
// The payment SDK's CardPayControl role, as the app's code uses it.
#include "PaymentSDK/CardPayControl.h"
