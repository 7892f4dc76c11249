#pragma once
// The console's vocabulary. Each area of the phone registers its own events, device settings
// and inspections from its own file, at static-initialisation time:
//   static const ConsoleEvents::Event turn("turn", [](const nlohmann::json& value) { ... });
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ConsoleEvents {

using Handler = std::function<void(const nlohmann::json& value)>;
using Inspection = std::function<nlohmann::json()>;

// An event that needs the app: the phone launches it first.
struct Event {
    Event(const std::string& name, Handler handler);
};
// A key of the "device" event, taken before launch only.
struct DeviceSetting {
    DeviceSetting(const std::string& key, Handler handler);
};
// A subject of {"inspect": subject}; its value is written under the subject's name.
struct Subject {
    Subject(const std::string& name, Inspection inspection);
};

const Handler* event(const std::string& name);
const Handler* deviceSetting(const std::string& key);
const Inspection* subject(const std::string& name);
// The names of the registered subjects, for the console's error line.
std::string subjectNames();
// What is registered, by name: for tools that drive the console with every event it knows.
std::vector<std::string> eventNames();
std::vector<std::string> deviceSettingKeys();
std::vector<std::string> subjectList();

// Files named in events: a relative path starts at the events file's folder (the working
// folder for standard input).
void setEventsFolder(const std::string& folder);
std::string resolvePath(const std::string& path);

}  // namespace ConsoleEvents
