#pragma once
// Tests that change the phone's settings or move its clock start from a fresh phone and leave
// one behind, so no test depends on what ran before it.
#include <gtest/gtest.h>

#include <optional>

#include "Foundation/DeviceSettings.h"
#include "dispatch/MainLoop.h"
#include "support/PhoneEnvironment.h"

class DeviceSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override { environment_.emplace(); }
    void TearDown() override { environment_.reset(); }

private:
    std::optional<PhoneEnvironment> environment_;
};
