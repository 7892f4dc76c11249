#include "NSFileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "NSPathUtilities.h"

std::shared_ptr<NSFileManager> NSFileManager::defaultManager() {
    static auto manager = alloc<NSFileManager>();
    return manager;
}

bool NSFileManager::fileExistsAtPath_isDirectory(const NSString& path, bool* isDirectory) const {
    struct stat info {};
    const bool exists = !path.empty() && ::stat(path.c_str(), &info) == 0;
    if (isDirectory) *isDirectory = exists && S_ISDIR(info.st_mode);
    return exists;
}

namespace {
// The folder below parent, made when missing; -1 with errno set when it cannot be entered. A
// folder that stands already is entered as it is (links followed); one made here is entered
// without following links, so a link put in its place meanwhile is not walked through.
int enterFolder(int parent, const char* name) {
    const bool made = ::mkdirat(parent, name, 0777) == 0;
    if (!made && errno != EEXIST) return -1;
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (made ? O_NOFOLLOW : 0));
}

// One folder at a time, each reached through the one before it rather than by its whole path.
std::error_code makeFoldersStepByStep(const std::string& path) {
    const auto components = pathComponents(path);
    const bool absolute = path[0] == '/';
    int folder = ::open(absolute ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t i = absolute ? 1 : 0; folder >= 0 && i < components.size(); ++i) {
        const int next = enterFolder(folder, components[i].c_str());
        const int reason = errno;
        ::close(folder);
        folder = next;
        errno = reason;
    }
    if (folder < 0) return {errno, std::generic_category()};
    ::close(folder);
    return {};
}
}  // namespace

bool NSFileManager::createDirectoryAtPath_withIntermediateDirectories_attributes_error(
    const NSString& path, bool intermediates, const nlohmann::json&, std::shared_ptr<NSError>* error) const {
    std::error_code failure;
    bool made = false;
    if (path.empty()) {
        failure = std::make_error_code(std::errc::invalid_argument);
    } else if (intermediates) {
        failure = makeFoldersStepByStep(path);
        made = !failure;
    } else {
        made = std::filesystem::create_directory(path, failure) && !failure;
        if (!failure && !made) failure = std::make_error_code(std::errc::file_exists);
    }
    if (!made && error)
        *error = NSError::errorWithDomain_code_description("NSCocoaErrorDomain", failure.value(), failure.message());
    return made;
}
