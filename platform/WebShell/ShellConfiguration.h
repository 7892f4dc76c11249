#pragma once
// The shell's configuration resource, "config.json" in the app's bundle:
//   {"startPage": "www/index.html",
//    "services": {"Dialog": {"class": "DialogPlugin", "actions": ["showDatePicker", ...]}, ...}}
#include <map>
#include <optional>
#include <set>
#include <string>

struct ShellConfiguration {
    struct Service {
        std::string className;
        std::set<std::string> actions;
    };

    std::string startPage = "www/index.html";
    std::map<std::string, Service> services;

    // The configuration in the main bundle; the defaults when there is none.
    static ShellConfiguration loadFromMainBundle();
    const Service* service(const std::string& name) const;
};
