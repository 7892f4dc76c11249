#pragma once
// The photo action as a page and a user meet it through the console, with pictures on the
// device and a home folder the test can look into afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/DeviceSettingsFixture.h"
#include "support/PhoneRun.h"
#include "support/TestPictures.h"

class PhotoFixture : public DeviceSettingsFixture {
protected:
    void SetUp() override {
        DeviceSettingsFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-photos-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "sandbox");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        DeviceSettingsFixture::TearDown();
    }

    std::string file(const std::string& name) const { return (root_ / name).string(); }
    std::string sandbox() const { return (root_ / "sandbox").string(); }
    std::string documents() const { return sandbox() + "/Documents"; }

    PhoneRun run(const std::vector<nlohmann::json>& events) const { return runPhoneInSandbox(events, sandbox()); }

    // The picture files relative to the sandbox, sorted.
    std::vector<std::string> filesIn(const std::string& folder) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            found.push_back(std::filesystem::relative(entry.path(), folder).string());
        std::sort(found.begin(), found.end());
        return found;
    }

    static nlohmann::json device(const std::vector<std::string>& photos, const std::string& camera = "") {
        nlohmann::json settings = {{"photos", photos}};
        if (!camera.empty()) settings["camera"] = camera;
        return {{"device", settings}};
    }
    static nlohmann::json ask(const nlohmann::json& args, const std::string& callbackId = "photo") {
        return {{"page", {{"service", "Media"}, {"action", "showSelectPicker"}, {"args", args}, {"callbackId", callbackId}}}};
    }
    static nlohmann::json tap(const std::string& title) { return {{"tap", {{"title", title}}}}; }
    static nlohmann::json wait() { return {{"wait", 0.3}}; }
    static nlohmann::json pick(const nlohmann::json& what) { return {{"pick", what}}; }

    // Library pick of a photo: the sheet's choice, the picker's arrival, the pick, its closing.
    static std::vector<nlohmann::json> fromLibrary(const nlohmann::json& args, const nlohmann::json& what = {{"photo", 0}}) {
        return {ask(args), tap("从照片库中选择"), wait(), pick(what), wait()};
    }

private:
    std::filesystem::path root_;
};
