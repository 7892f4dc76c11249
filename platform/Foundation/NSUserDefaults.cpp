/*
 * Looks settings up in two JSON objects, the app's own values first and the registered fallbacks
 * second. One shared instance holds both for the life of the process.
 */
#include "NSUserDefaults.h"

std::shared_ptr<NSUserDefaults> NSUserDefaults::standardUserDefaults() {
    static auto defaults = alloc<NSUserDefaults>();
    return defaults;
}

// Empties the shared instance in place, so pointers already handed out stay valid and see the
// reset.
void NSUserDefaults::resetStandardUserDefaults() { standardUserDefaults()->reset(); }

void NSUserDefaults::reset() {
    application_ = nlohmann::json::object();
    registration_ = nlohmann::json::object();
}

void NSUserDefaults::registerDefaults(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return;
    for (const auto& [key, value] : dictionary.items()) registration_[key] = value;
}

void NSUserDefaults::setObject_forKey(const nlohmann::json& value, const std::string& key) {
    if (value.is_null()) return removeObjectForKey(key);
    application_[key] = value;
}

void NSUserDefaults::removeObjectForKey(const std::string& key) {
    // A registered value under the same key is untouched and shows through again.
    application_.erase(key);
}

nlohmann::json NSUserDefaults::objectForKey(const std::string& key) const {
    if (auto found = application_.find(key); found != application_.end()) return *found;
    if (auto found = registration_.find(key); found != registration_.end()) return *found;
    return nullptr;
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) const {
    nlohmann::json value = objectForKey(key);
    // No conversion takes place: a stored number 5 gives nullopt, not "5".
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}
