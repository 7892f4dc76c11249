#pragma once
// The payment SDK's WalletPayService role, as the app's code uses it.
#include "PaymentSDK/WalletPayService.h"
