#pragma once
// The file system as the app sees it. The shared manager keeps no state of its own.
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "NSError.h"
#include "NSString.h"
#include "objc/NSObject.h"

class NSFileManager : public NSObject {
public:
    static std::shared_ptr<NSFileManager> defaultManager();

    // Whether anything stands at the path, following symbolic links; isDirectory, when given,
    // tells whether it is a folder.
    bool fileExistsAtPath_isDirectory(const NSString& path, bool* isDirectory) const;
    // With intermediates, the missing folders above are made too and an existing folder counts
    // as success. Each folder is made inside the one before it, not by its whole path, and one made
    // here is never left through a symbolic link that took its place: that ends in a failure.
    // Attributes are not supported beyond the defaults (pass null).
    bool createDirectoryAtPath_withIntermediateDirectories_attributes_error(const NSString& path, bool intermediates,
                                                                            const nlohmann::json& attributes,
                                                                            std::shared_ptr<NSError>* error) const;
};
