#pragma once
// The phone's global state for one in-process test: fresh when made, checked and fresh again
// when it goes. Every fixture of the suite stands on it (DeviceSettingsFixture, and through it
// TemporarySandbox and AppFixture); a plain test makes one on its stack.
#include <gtest/gtest.h>

#include "Phone/PhoneState.h"
#include "dispatch/MainLoop.h"

class PhoneEnvironment {
public:
    PhoneEnvironment() { PhoneState::reset(); }
    ~PhoneEnvironment() {
        // Work a test leaves queued would run in the next test's world, or never.
        EXPECT_EQ(MainLoop::main().pendingCount(), 0u) << "the test left work queued on the main loop";
        PhoneState::reset();
    }

    PhoneEnvironment(const PhoneEnvironment&) = delete;
    PhoneEnvironment& operator=(const PhoneEnvironment&) = delete;
};
