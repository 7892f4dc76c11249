#pragma once
#include "Foundation/NSString.h"
#include "UIKit/UIDevice.h"

// iOS 7 and later: the device's system version text read as a number, its leading numeric part
// (7.1.2 reads as 7.1, a text that does not begin with a number as 0), is at least 7.0.
inline bool isIOS7OrLater() { return floatValue(UIDevice::currentDevice()->systemVersion()) >= 7.0f; }
