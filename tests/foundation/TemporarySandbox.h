/*
 * Makes one uniquely named root for a test, with a home and an app folder inside it, and writes
 * both paths to DeviceSettings. The base SetUp has to run first, so that these paths are written
 * over what it prepares. writeFile takes a full path and creates no folders, so the parent must
 * exist.
 */
#pragma once
// Points the phone's home and bundle at fresh temporary folders for one test, and puts the
// settings back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "DeviceSettingsFixture.h"

class TemporarySandbox : public DeviceSettingsFixture {
protected:
    void SetUp() override {
        DeviceSettingsFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-sandbox-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters in place, so it needs a mutable
        // string, and root_ can be taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "home");
        std::filesystem::create_directories(root_ / "Tolvane.app");
        DeviceSettings::current().homeDirectory = home();
        DeviceSettings::current().bundlePath = bundle();
    }

    void TearDown() override {
        DeviceSettingsFixture::TearDown();
        std::error_code error;
        // The error_code form reports a failure without throwing, so a leftover folder does not
        // fail the test.
        std::filesystem::remove_all(root_, error);
    }

    std::string home() const { return (root_ / "home").string(); }
    std::string bundle() const { return (root_ / "Tolvane.app").string(); }

    void writeFile(const std::string& path, const std::string& contents) const {
        std::ofstream(path, std::ios::binary) << contents;
    }

private:
    std::filesystem::path root_;
};
