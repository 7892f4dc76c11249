#pragma once
// For the device plugins' cases that the console cannot reach: the app's shell configuration in
// a bundle whose Info.plist the test writes, a shell on an instant page, and what the app logs
// and hands to other apps.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Foundation/NSLog.h"
#include "UIKit/UIApplication.h"
#include "WebShell/ShellBridge.h"
#include "WebShell/ShellCommand.h"
#include "WebShell/WebShellViewController.h"
#include "objc/runtime.h"
#include "support/AppFixture.h"

class PluginShellFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        DeviceSettings::current().bundlePath = bundle();
        std::filesystem::copy_file(std::string(TOLVANE_BUNDLE_DIR) + "/config.json", bundle() + "/config.json");
        InstantPage::install();
        NSLogSetSink([this](const std::string& line) { logged.push_back(line); });
        UIApplication::setHandOffObserver([this](const std::string& url) { handedOff.push_back(url); });
    }

    void TearDown() override {
        UIApplication::setHandOffObserver(nullptr);
        NSLogSetSink([](const std::string& line) { std::cerr << line << '\n'; });
        AppFixture::TearDown();
    }

    void writeInfoPlist(const std::string& dictionaryBody) const {
        writeFile(bundle() + "/Info.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                                dictionaryBody + "</dict></plist>\n");
    }

    // Runs one action of a service in a fresh shell and gives back the callbacks it sent.
    std::vector<nlohmann::json> perform(const std::string& service, const std::string& selector,
                                        const nlohmann::json& arguments) {
        auto shell = objc_cast<WebShellViewController>(alloc<WebShellViewController>()->init());
        shell->view();
        InstantPage::scripts.clear();
        auto plugin = shell->getCommandInstance(service);
        EXPECT_TRUE(plugin) << service;
        if (!plugin) return {};
        auto command = ShellCommand::commandWithCallbackId_className_methodName_arguments("c", service, selector, arguments);
        EXPECT_TRUE(objc_performSelectorWithObject(*plugin, selector, command)) << selector;
        std::vector<nlohmann::json> callbacks;
        for (const auto& script : InstantPage::scripts)
            if (auto callback = ShellBridge::parseCallbackScript(script)) callbacks.push_back(*callback);
        return callbacks;
    }

    std::vector<std::string> logged;
    std::vector<std::string> handedOff;
};
