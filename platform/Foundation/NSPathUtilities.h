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

// Path texts, as NSString's path methods handle them: "/" separates components and a leading "/"
// is a component of its own.
// The path with the component added after a "/"; an empty component leaves the path unchanged.
std::string stringByAppendingPathComponent(const std::string& path, const std::string& component);
// The path with a point and the extension added.
std::string stringByAppendingPathExtension(const std::string& path, const std::string& extension);
// "/a//b/" gives {"/", "a", "b"}; no component is interpreted.
std::vector<std::string> pathComponents(const std::string& path);
std::string pathWithComponents(const std::vector<std::string>& components);
// The last component ("" for an empty path), and the path without it ("/a" for "/a/b", "/" for
// "/a", "" for "a").
std::string lastPathComponent(const std::string& path);
std::string stringByDeletingLastPathComponent(const std::string& path);
// Where an absolute path really leads: the symbolic links among its existing components are
// followed and "." and ".." taken out; the components that do not exist (yet) stay as written. A
// relative path, or one that cannot be looked at, comes back unchanged.
std::string stringByResolvingSymlinksInPath(const std::string& path);
