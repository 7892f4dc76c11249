#pragma once
// Console events and view-tree lookups shared by the dialog suites.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dialogs {
using nlohmann::json;

inline json screen(int width, int height) { return {{"device", {{"screen", {width, height}}}}}; }

inline json page(const std::string& action, const json& args, const std::string& callbackId) {
    return {{"page", {{"service", "Dialog"}, {"action", action}, {"args", args}, {"callbackId", callbackId}}}};
}
inline json askChoice(const json& args, const std::string& callbackId = "list") {
    return page("showSelectPicker", args, callbackId);
}
inline json askText(const json& args, const std::string& callbackId = "text") {
    return page("showEditDialog", args, callbackId);
}

inline json tap(const std::string& title) { return {{"tap", {{"title", title}}}}; }
inline json tapAt(double x, double y) { return {{"tap", {{"point", {x, y}}}}}; }
inline json wait(double seconds) { return {{"wait", seconds}}; }
inline json inspectViews() { return {{"inspect", "views"}}; }
inline json inspectKeyboard() { return {{"inspect", "keyboard"}}; }
// Long enough for any slide or fade to end.
inline json settle() { return wait(0.3); }

// Every node of the class in the view tree, back to front.
inline std::vector<json> nodesOf(const json& tree, const std::string& className) {
    std::vector<json> found;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_null()) return;
        if (node["class"] == className) found.push_back(node);
        for (const auto& sub : node["subviews"]) walk(sub);
    };
    walk(tree);
    return found;
}

inline json grey(int level) { return {level / 255.0, level / 255.0, level / 255.0, 1.0}; }
}  // namespace dialogs
