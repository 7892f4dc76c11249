#pragma once
// A fresh phone with one key window the size of the default screen, for tests that put views on
// screen and tap them.
#include "UIKit/UIWindow.h"
#include "foundation/DeviceSettingsFixture.h"

class KeyWindowFixture : public DeviceSettingsFixture {
protected:
    void SetUp() override {
        DeviceSettingsFixture::SetUp();
        window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
    }

    std::shared_ptr<UIWindow> window;
};
