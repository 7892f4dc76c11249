// Files: atomic writes, folders and path texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Foundation/NSData.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "TemporarySandbox.h"

namespace {
// Adds two ways of looking at the disk without going through the classes under test, so a fault in
// them cannot hide itself.
class FileTest : public TemporarySandbox {
protected:
    std::vector<std::string> namesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // A directory iterator gives entries in no fixed order, so they are sorted before being
        // compared with a list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string contents(const std::string& path) const {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FileTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const std::string path = home() + "/note.txt";
    writeFile(path, "old");
    EXPECT_TRUE(NSData::dataWithBytes({'n', 'e', 'w'})->writeToFile_atomically(path, true));
    EXPECT_EQ(contents(path), "new");
    // The listing includes names that begin with a dot, so a temporary file left in this folder
    // would show.
    EXPECT_EQ(namesIn(home()), std::vector<std::string>{"note.txt"});
}

TEST_F(FileTest, AFailedAtomicWriteRemovesItsTemporaryFile) {
    std::filesystem::create_directories(home() + "/taken");
    // A file inside keeps the folder from being empty, and the last check of this test shows that
    // the failed write left it alone.
    writeFile(home() + "/taken/inside", "x");
    auto data = NSData::dataWithBytes({'d'});
    EXPECT_FALSE(data->writeToFile_atomically(home() + "/taken", true));       // a folder stands there
    EXPECT_FALSE(data->writeToFile_atomically(home() + "/missing/file", true));  // no such folder
    EXPECT_FALSE(data->writeToFile_atomically("", true));
    // The write to missing/file must not create its parent folder either.
    EXPECT_EQ(namesIn(home()), std::vector<std::string>{"taken"});
    EXPECT_EQ(namesIn(home() + "/taken"), std::vector<std::string>{"inside"});
}

TEST_F(FileTest, FoldersAreMadeWithTheirIntermediates) {
    auto manager = NSFileManager::defaultManager();
    const std::string deep = home() + "/a/b/c";
    // Without intermediates the call fails, as /a and /a/b do not exist yet. This has to run
    // before the next call, which creates them.
    EXPECT_FALSE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(deep, false, nullptr, nullptr));
    EXPECT_TRUE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(deep, true, nullptr, nullptr));
    // Asking again for a folder that already exists succeeds.
    EXPECT_TRUE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(deep, true, nullptr, nullptr));
    bool isDirectory = false;
    EXPECT_TRUE(manager->fileExistsAtPath_isDirectory(deep, &isDirectory));
    EXPECT_TRUE(isDirectory);

    writeFile(home() + "/plain", "x");
    std::shared_ptr<NSError> error;
    // A regular file stands where a parent folder is needed, so even the call with intermediates
    // fails, and it fills in the error.
    EXPECT_FALSE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(home() + "/plain/sub", true,
                                                                                             nullptr, &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(manager->fileExistsAtPath_isDirectory(home() + "/plain", &isDirectory));
    // The flag was still true from the earlier check, so false proves that the call wrote to it.
    EXPECT_FALSE(isDirectory);
    EXPECT_FALSE(manager->fileExistsAtPath_isDirectory(home() + "/none", &isDirectory));
}

TEST_F(FileTest, FoldersStandingAlreadyAreEnteredThroughTheirLinks) {
    std::filesystem::create_directories(home() + "/real");
    std::filesystem::create_directory_symlink(home() + "/real", home() + "/link");
    std::filesystem::create_symlink(home() + "/nowhere", home() + "/dangling");
    auto manager = NSFileManager::defaultManager();
    // The new folders land behind the link, in real/a/b, and the "." step creates nothing.
    EXPECT_TRUE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(home() + "/link/a/./b", true,
                                                                                            nullptr, nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(home() + "/real/a/b"));
    // A link whose target is absent cannot serve as a parent, and its target must not be created
    // to make it one.
    EXPECT_FALSE(manager->createDirectoryAtPath_withIntermediateDirectories_attributes_error(home() + "/dangling/c", true,
                                                                                             nullptr, nullptr));
    EXPECT_FALSE(std::filesystem::exists(home() + "/nowhere"));
}

TEST_F(FileTest, ReadingTakesRegularFilesOnlyAndDoesNotWait) {
    writeFile(home() + "/three", "abc");
    writeFile(home() + "/empty", "");
    std::filesystem::create_directories(home() + "/folder");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo((home() + "/fifo").c_str(), 0644), 0);
    EXPECT_EQ(NSData::dataWithContentsOfFile(home() + "/three")->bytes(), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // An empty file gives a data object of length 0, whereas the paths below give null.
    EXPECT_EQ(NSData::dataWithContentsOfFile(home() + "/empty")->length(), 0u);
    // /dev/zero can be opened and never ends, so reading it until the end would not finish.
    for (const std::string& path : {home() + "/folder", home() + "/fifo", std::string("/dev/zero"), home() + "/none"})
        EXPECT_FALSE(NSData::dataWithContentsOfFile(path)) << path;
}

TEST_F(FileTest, ResolvingFollowsTheLinksThatExistAndKeepsTheRest) {
    namespace fs = std::filesystem;
    fs::create_directories(home() + "/real/inner");
    fs::create_directory_symlink(home() + "/real", home() + "/link");
    // A relative target counts from the folder that holds the link, so this one leads to
    // real/inner under home().
    fs::create_directory_symlink("real/inner", home() + "/relative");
    fs::create_symlink(home() + "/nowhere", home() + "/dangling");
    struct Case {
        std::string path, resolved;
    };
    // Links are followed as far as the path exists, and the remaining names are appended:
    // link/new/deeper becomes real/new/deeper. In relative/./x/../y the "." goes, x and ".."
    // cancel out although x does not exist, and y remains. A dangling link, a relative path and an
    // empty one come back as they were.
    for (const Case& c : {Case{home() + "/link", home() + "/real"}, Case{home() + "/link/inner/", home() + "/real/inner"},
                          Case{home() + "/link/new/deeper", home() + "/real/new/deeper"},
                          Case{home() + "/relative/./x/../y", home() + "/real/inner/y"},
                          Case{home() + "/dangling/x", home() + "/dangling/x"}, Case{"link/inner", "link/inner"},
                          Case{"", ""}})
        EXPECT_EQ(stringByResolvingSymlinksInPath(c.path), c.resolved) << c.path;
}

// A plain TEST is enough, since these functions are given only texts and no test files.
TEST(PathTexts, JoinAndSplitAsTheFrameworkDoes) {
    struct Join {
        const char *path, *component, *joined;
    };
    // Exactly one slash separates the two parts, whatever slashes they bring. An empty component
    // adds nothing, and ".." is kept as a name, not resolved.
    for (const Join& c : {Join{"/a", "", "/a"}, Join{"/a/", "b", "/a/b"}, Join{"/", "b", "/b"}, Join{"", "b", "b"},
                          Join{"/a", "/b/", "/a/b"}, Join{"/a", "b/c", "/a/b/c"}, Join{"/a", "..", "/a/.."}})
        EXPECT_EQ(stringByAppendingPathComponent(c.path, c.component), c.joined) << c.path << " + " << c.component;
    // The extension is added even if the path already ends in it.
    EXPECT_EQ(stringByAppendingPathExtension("/a/x.png", "png"), "/a/x.png.png");
    // The leading slash is a component of its own. Doubled and trailing slashes give no empty
    // components, but "." is kept.
    EXPECT_EQ(pathComponents("/a//b/./"), (std::vector<std::string>{"/", "a", "b", "."}));
    EXPECT_EQ(pathWithComponents({"/", "a", "b"}), "/a/b");
    struct Split {
        const char *path, *last, *rest;
    };
    // A trailing slash is ignored, so /a/b/ splits into b and /a. The root is both its own last
    // component and its own parent, while a bare name leaves an empty rest.
    for (const Split& c : {Split{"/a/b/", "b", "/a"}, Split{"/a", "a", "/"}, Split{"/", "/", "/"}, Split{"a", "a", ""},
                           Split{"", "", ""}}) {
        EXPECT_EQ(lastPathComponent(c.path), c.last) << c.path;
        EXPECT_EQ(stringByDeletingLastPathComponent(c.path), c.rest) << c.path;
    }
}
}  // namespace
