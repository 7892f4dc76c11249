#include "NSFileManager.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

bool NSFileManager::createDirectoryAtPath_withIntermediateDirectories_attributes_error(
    const NSString& path, bool intermediates, const nlohmann::json&, std::shared_ptr<NSError>* error) const {
    std::error_code failure;
    bool made = false;
    if (path.empty()) {
        failure = std::make_error_code(std::errc::invalid_argument);
    } else if (intermediates) {
        std::filesystem::create_directories(path, failure);
        made = !failure && std::filesystem::is_directory(path, failure);
    } else {
        made = std::filesystem::create_directory(path, failure) && !failure;
        if (!failure && !made) failure = std::make_error_code(std::errc::file_exists);
    }
    if (!made && error)
        *error = NSError::errorWithDomain_code_description("NSCocoaErrorDomain", failure.value(), failure.message());
    return made;
}
