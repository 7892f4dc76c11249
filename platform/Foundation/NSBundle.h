#pragma once
// A folder of the app's resources, with the Info.plist that describes the app.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "objc/NSObject.h"

class NSBundle : public NSObject {
public:
    // The bundle at DeviceSettings' bundle path as it is now; the same object for the same path.
    static std::shared_ptr<NSBundle> mainBundle();
    // Forgets every bundle read so far, so the next mainBundle() reads its Info.plist anew.
    static void resetMainBundles();

    std::shared_ptr<NSBundle> initWithPath(const std::string& path);

    const std::string& bundlePath() const { return path_; }
    // "<bundle>/<name>.<type>" (just the name for an empty type); none when nothing is there.
    std::optional<std::string> pathForResource_ofType(const std::string& name, const std::string& type) const;

    // Info.plist as an object, read on first use; empty when the file is missing or unreadable.
    // Dates read as ISO 8601 texts ("2014-06-01T08:00:00Z"), data as base64 texts.
    const nlohmann::json& infoDictionary() const;
    // Null when the key is missing.
    nlohmann::json objectForInfoDictionaryKey(const std::string& key) const;

    std::string description() const override;

private:
    std::string path_;
    mutable bool infoRead_ = false;
    mutable nlohmann::json info_ = nlohmann::json::object();
};
