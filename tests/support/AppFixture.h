#pragma once
// For tests that drive the app's classes in this process: the app's own bundle, a fresh home,
// and the rest of the phone as fresh as a new one; all put back afterwards.
#include <memory>

#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/WebPageEngine.h"
#include "foundation/TemporarySandbox.h"

class AppFixture : public TemporarySandbox {
protected:
    // The rest of the phone's state is fresh through PhoneEnvironment, beneath TemporarySandbox.
    void SetUp() override {
        TemporarySandbox::SetUp();
        DeviceSettings::current().bundlePath = TOLVANE_BUNDLE_DIR;
    }

    // The main loop turns once more, as the phone's does after every event; what is still queued
    // after that (work due later, or queued again) fails the test.
    void TearDown() override {
        MainLoop::main().runDue();
        TemporarySandbox::TearDown();
    }
};

// A page side that finishes every load at once and keeps the scripts it is given.
class InstantPage : public WebPageEngine {
public:
    void setClient(Client* client) override { client_ = client; }
    void load(const std::string& url, const std::string& userAgent) override {
        loads.push_back({url, userAgent});
        if (client_) fails ? client_->pageDidFailLoad(url, "refused") : client_->pageDidFinishLoad(url);
    }
    std::string evaluateScript(const std::string& script) override {
        scripts.push_back(script);
        return "";
    }

    static inline bool fails = false;
    static inline std::vector<std::pair<std::string, std::string>> loads;
    static inline std::vector<std::string> scripts;

    static void install(bool failing = false) {
        fails = failing;
        loads.clear();
        scripts.clear();
        WebPageEngine::setFactory([] { return std::make_unique<InstantPage>(); });
    }

private:
    Client* client_ = nullptr;
};
