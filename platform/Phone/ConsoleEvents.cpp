/*
 * Keeps the console's vocabulary in one sorted map per kind of entry: events, device settings and
 * inspections. The constructors of the registration types fill the maps, and the lookups hand out
 * pointers into them, null for an unknown name. Relative file names are resolved here too, against
 * a folder that is empty until it is set.
 */
#include "ConsoleEvents.h"

namespace ConsoleEvents {

namespace {
// Built at first use, so a static registration in another file finds its map ready whatever order
// the files are initialised in.
template <class T> std::map<std::string, T>& table() {
    static std::map<std::string, T> entries;
    return entries;
}

template <class T> const T* find(const std::map<std::string, T>& entries, const std::string& name) {
    auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

template <class T> std::vector<std::string> namesIn(const std::map<std::string, T>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

// Both kinds hold the same Handler type; a tag type for each gives them separate maps, so an event
// and a setting may share a name.
struct EventTag {
    Handler handler;
};
struct SettingTag {
    Handler handler;
};
}  // namespace

// A name registered twice keeps the later handler.
Event::Event(const std::string& name, Handler handler) { table<EventTag>()[name] = {std::move(handler)}; }

DeviceSetting::DeviceSetting(const std::string& key, Handler handler) {
    table<SettingTag>()[key] = {std::move(handler)};
}

Subject::Subject(const std::string& name, Inspection inspection) { table<Inspection>()[name] = std::move(inspection); }

const Handler* event(const std::string& name) {
    auto entry = find(table<EventTag>(), name);
    return entry ? &entry->handler : nullptr;
}

const Handler* deviceSetting(const std::string& key) {
    auto entry = find(table<SettingTag>(), key);
    return entry ? &entry->handler : nullptr;
}

namespace {
std::string& eventsFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void setEventsFolder(const std::string& folder) { eventsFolder() = folder; }

// With the folder "/runs", "a.json" becomes "/runs/a.json"; "/a.json" stays as it is.
std::string resolvePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || eventsFolder().empty()) return path;
    return eventsFolder() + "/" + path;
}

const Inspection* subject(const std::string& name) { return find(table<Inspection>(), name); }

std::string subjectNames() {
    std::string names;
    for (const auto& [name, inspection] : table<Inspection>()) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return names;
}

std::vector<std::string> eventNames() { return namesIn(table<EventTag>()); }
std::vector<std::string> deviceSettingKeys() { return namesIn(table<SettingTag>()); }
std::vector<std::string> subjectList() { return namesIn(table<Inspection>()); }

}  // namespace ConsoleEvents
