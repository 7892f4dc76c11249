/*
 * Builds the sandbox folder paths from the home folder in the device settings, and takes path
 * texts apart and puts them together. Most of the path functions rest on splitting into components
 * and joining them again, which also drops doubled and trailing slashes. Only the symlink function
 * looks at the file system; the others work on the text alone.
 */
#include "NSPathUtilities.h"

#include <algorithm>
#include <filesystem>

#include "Foundation/DeviceSettings.h"

namespace {
const char* folderInHome(NSSearchPathDirectory directory) {
    switch (directory) {
        case NSLibraryDirectory:
            return "/Library";
        case NSDocumentDirectory:
            return "/Documents";
        case NSCachesDirectory:
            return "/Library/Caches";
    }
    return nullptr;
}

// Each folder name brings its own leading slash, so a home of "/h/" must lose its last one to give
// "/h/Library".
std::string homeWithoutTrailingSlash() {
    std::string home = NSHomeDirectory();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}
}  // namespace

std::string NSHomeDirectory() { return DeviceSettings::current().homeDirectory; }

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domainMask, bool expandTilde) {
    const char* folder = folderInHome(directory);
    if (!folder || !(domainMask & NSUserDomainMask)) return {};
    return {(expandTilde ? homeWithoutTrailingSlash() : std::string("~")) + folder};
}

namespace {
// A lone "/" is kept, so the root does not turn into an empty path.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::string stringByAppendingPathComponent(const std::string& path, const std::string& component) {
    const auto start = component.find_first_not_of('/');
    // A component made only of slashes counts as empty, and the path comes back with any trailing
    // slash it had.
    if (start == std::string::npos) return path;
    const std::string rest = withoutTrailingSlashes(component.substr(start));
    const std::string base = withoutTrailingSlashes(path);
    if (base.empty()) return rest;
    // "/a/" and "/b/" give "/a/b"; the root already ends in a slash and gets no second one.
    return base == "/" ? base + rest : base + "/" + rest;
}

std::string stringByAppendingPathExtension(const std::string& path, const std::string& extension) {
    return withoutTrailingSlashes(path) + "." + extension;
}

std::vector<std::string> pathComponents(const std::string& path) {
    std::vector<std::string> components;
    if (!path.empty() && path[0] == '/') components.push_back("/");
    std::size_t start = 0;
    while (start < path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        // An empty stretch between two slashes adds nothing, which is how "//" collapses.
        if (end > start) components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

std::string pathWithComponents(const std::vector<std::string>& components) {
    std::string path;
    // The first component is taken as it is, so a leading "/" makes the result absolute and its
    // absence keeps it relative.
    for (const auto& component : components) path = path.empty() ? component : stringByAppendingPathComponent(path, component);
    return path;
}

std::string lastPathComponent(const std::string& path) {
    const auto components = pathComponents(path);
    return components.empty() ? std::string() : components.back();
}

std::string stringByDeletingLastPathComponent(const std::string& path) {
    auto components = pathComponents(path);
    // The root has no parent and stays "/", even when written "//".
    if (components.empty() || components == std::vector<std::string>{"/"}) return path.empty() ? path : "/";
    components.pop_back();
    return pathWithComponents(components);
}

std::string stringByResolvingSymlinksInPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::error_code error;
    const std::string resolved = std::filesystem::weakly_canonical(path, error).string();
    // Rebuilding from components removes a trailing slash that the resolved path may still carry.
    return error ? path : pathWithComponents(pathComponents(resolved));
}
