/*
 * Reads the start page and the table of services from the bundle's JSON resource, keeping the
 * built-in defaults when the file is missing or is not an object.
 */
#include "ShellConfiguration.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"

ShellConfiguration ShellConfiguration::loadFromMainBundle() {
    ShellConfiguration configuration;
    const auto path = NSBundle::mainBundle()->pathForResource_ofType("config", "json");
    if (!path) return configuration;
    std::ifstream file(*path);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the check below.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object()) {
        NSLog("Shell configuration %@ is not a JSON object", *path);
        return configuration;
    }
    configuration.startPage = json.value("startPage", configuration.startPage);
    const auto services = json.value("services", nlohmann::json::object());
    for (const auto& [name, entry] : services.items()) {
        // An entry without a string class is skipped alone; the services after it still load.
        if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) continue;
        Service service{entry["class"].get<std::string>(), {}};
        const auto actions = entry.value("actions", nlohmann::json::array());
        for (const auto& action : actions)
            if (action.is_string()) service.actions.insert(action.get<std::string>());
        configuration.services[name] = std::move(service);
    }
    return configuration;
}

// The pointer leads into the services map, so it must not outlive this configuration.
const ShellConfiguration::Service* ShellConfiguration::service(const std::string& name) const {
    auto found = services.find(name);
    return found == services.end() ? nullptr : &found->second;
}
