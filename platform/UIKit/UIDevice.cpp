/*
 * Hands out one shared device, whose system version is read from the current settings at each
 * call.
 */
#include "UIDevice.h"

#include "Foundation/DeviceSettings.h"

std::shared_ptr<UIDevice> UIDevice::currentDevice() {
    static auto device = alloc<UIDevice>();
    return device;
}

NSString UIDevice::systemVersion() const { return DeviceSettings::current().systemVersion; }
