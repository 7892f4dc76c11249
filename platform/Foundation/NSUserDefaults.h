#pragma once
// The app's settings: what the app set (the application domain) over the fallbacks it
// registered at launch (the registration domain). Both live in memory only.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "objc/NSObject.h"

class NSUserDefaults : public NSObject {
public:
    static std::shared_ptr<NSUserDefaults> standardUserDefaults();
    // Empties both domains, as on a freshly set up phone.
    static void resetStandardUserDefaults();

    // Each key of the dictionary replaces the value registered before under it.
    void registerDefaults(const nlohmann::json& dictionary);

    // Setting null removes the key, as setting nil does on the phone.
    void setObject_forKey(const nlohmann::json& value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // The application domain's value, else the registered one; null when neither has the key.
    nlohmann::json objectForKey(const std::string& key) const;
    // Only for a text value.
    std::optional<std::string> stringForKey(const std::string& key) const;

private:
    void reset();

    nlohmann::json application_ = nlohmann::json::object();
    nlohmann::json registration_ = nlohmann::json::object();
};
