/*
 * The device as the app sees it, reduced to its system version text.
 */
#pragma once
#include <memory>

#include "Foundation/NSString.h"
#include "objc/NSObject.h"

class UIDevice : public NSObject {
public:
    static std::shared_ptr<UIDevice> currentDevice();
    NSString systemVersion() const;
};
