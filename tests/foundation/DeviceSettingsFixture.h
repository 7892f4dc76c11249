#pragma once
// Tests that change the phone's settings or move its clock put both back afterwards, so no test
// depends on what ran before it.
#include <gtest/gtest.h>

#include "Foundation/DeviceSettings.h"
#include "dispatch/MainLoop.h"

class DeviceSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DeviceSettings::current();
        MainLoop::main().reset();
    }
    void TearDown() override {
        DeviceSettings::current() = saved_;
        MainLoop::main().reset();
    }

private:
    DeviceSettings saved_;
};
