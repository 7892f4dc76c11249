#pragma once
// The app's sandbox folders, as the phone hands them out.
#include <string>
#include <vector>

enum NSSearchPathDirectory { NSLibraryDirectory = 5, NSDocumentDirectory = 9, NSCachesDirectory = 13 };
enum NSSearchPathDomainMask { NSUserDomainMask = 1 };

// The app's sandbox folder.
std::string NSHomeDirectory();

// The folder for the directory in the user domain, or nothing for another domain. Without
// expandTilde the home is written "~".
std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domainMask, bool expandTilde);
