// Where the photo file goes: the folder and name the page gives, kept inside Documents.
#include <gtest/gtest.h>

#include <fstream>

#include "PhotoFixture.h"

using nlohmann::json;
using namespace TestPictures;

namespace {
// Checks where a picked photo is saved for the folder and name a page sends, and that refused
// paths write nothing. The tests put a device event with the library picture in front of a library
// pick, let the phone run in the fixture's sandbox, and compare the answered path with the files
// on disk. A refusal shows as an empty path in an otherwise normal answer. The table tests rebuild
// their folders before each case, so no case sees files of the one before.
class PhotoPath : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        // At 40 by 30 it differs from the 8 by 6 asked for below, so an unscaled copy would be
        // noticed. It lies beside the sandbox, which is why strayFiles() has to leave it out.
        library = writePNG(quarters(40, 30), file("library.png"));
    }

    // Every file of the test's folder that lies neither in Documents nor among the phone's own
    // folders, nor is the library's picture.
    std::vector<std::string> strayFiles() const {
        const auto own = [](const std::string& name) {
            if (name == "library.png" || name == "sandbox") return true;
            for (const char* folder : {"sandbox/Documents", "sandbox/Library", "sandbox/tmp"})
                if (name.rfind(folder, 0) == 0) return true;
            return false;
        };
        std::vector<std::string> stray;
        for (const auto& name : filesIn(file("")))
            if (!own(name)) stray.push_back(name);
        return stray;
    }

    std::string library;
};

TEST_F(PhotoPath, TheFolderAndNameStayInsideDocuments) {
    struct Case {
        json folder, name;
        std::string saved;  // below Documents; empty: nothing written
    };
    // Folder and name are joined and reduced, then the ending is added: "g" with "../n" gives
    // n.png, and "f" with an empty name gives f.png. The folder is also judged by itself, so ".."
    // is refused although "Documents/n" would lead back in. Missing folders are made for the
    // folder argument but not for one inside the name, as "sub" with "missing/n" shows. A null
    // folder counts as empty.
    const Case cases[] = {
        {"", "plain", "plain.png"},
        {"a/b", "deep", "a/b/deep.png"},
        {"f", "x.png", "f/x.png.png"},
        {"f", "", "f.png"},
        {"", "", ""},
        {"a/../b", "n", "b/n.png"},
        {"./c/.", "n", "c/n.png"},
        {"/abs//", "n", "abs/n.png"},
        {"g", "../n", "n.png"},
        {"../evil", "x", ""},
        {"", "../x", ""},
        {"x/../..", "n", ""},
        {"..", "Documents/n", ""},
        {"../Documents2", "n", ""},
        {"../../..", "n", ""},
        {"sub", "missing/n", ""},
        {"blocked", "n", ""},
        {5, nullptr, ""},
        {nullptr, "n", "n.png"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(sandbox());
        std::filesystem::create_directories(documents());
        // A regular file holds this name, so no folder can be made there and the "blocked" case
        // must fail.
        std::ofstream(documents() + "/blocked") << "a file where a folder should be";
        auto events = fromLibrary({c.folder, c.name, 8, 6});
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        const std::string expected = c.saved.empty() ? "" : documents() + "/" + c.saved;
        ASSERT_EQ(run.count("result"), 1u) << c.folder << " " << c.name;
        // The code is 0 for a refusal too; the empty value is what tells the page that nothing was
        // saved.
        EXPECT_EQ(run.nth("result")["message"], json({{"code", 0}, {"value", expected}})) << c.folder << " " << c.name;
        if (!expected.empty()) {
            auto saved = read(expected);
            EXPECT_TRUE(saved && saved->size() == CGSizeMake(8, 6)) << c.saved;
        }
        EXPECT_EQ(strayFiles(), std::vector<std::string>{}) << c.folder << " " << c.name;
        for (const auto& name : filesIn(documents()))
            EXPECT_EQ(name.find("/."), std::string::npos) << "left behind: " << name;
    }
}

TEST_F(PhotoPath, ALinkInsideDocumentsLeadsNothingOutside) {
    namespace fs = std::filesystem;
    const std::string outside = file("outside");
    struct Case {
        std::string folder, name;
        std::string saved;  // below Documents; empty: nothing written
    };
    // A folder reached through a link that leaves Documents is refused, whether its target exists
    // ("link") or not ("gone"). "alias" points to a folder inside Documents, so it works, and the
    // answer keeps the link's own name. In the last two cases the link sits where the file itself
    // goes, and is to be replaced rather than followed.
    const Case cases[] = {
        {"link", "x", ""},
        {"link/new/deeper", "x", ""},
        {"", "link/x", ""},
        {"link/existing", "x", ""},
        {"gone", "x", ""},
        {"gone/sub", "x", ""},
        {"", "gone/x", ""},
        {"alias", "x", "alias/x.png"},
        {"alias/new", "x", "alias/new/x.png"},
        {"f", "to-outside", "f/to-outside.png"},
        {"f", "dangling", "f/dangling.png"},
    };
    for (const Case& c : cases) {
        fs::remove_all(sandbox());
        fs::remove_all(outside);
        fs::create_directories(outside + "/existing");
        std::ofstream(outside + "/target.png") << "kept";
        fs::create_directories(documents() + "/real");
        fs::create_directories(documents() + "/f");
        fs::create_directory_symlink(outside, documents() + "/link");
        // The target is absent, so making folders through this link would create outside/missing,
        // which the listing at the end would show.
        fs::create_directory_symlink(outside + "/missing", documents() + "/gone");
        fs::create_directory_symlink(documents() + "/real", documents() + "/alias");
        fs::create_symlink(outside + "/target.png", documents() + "/f/to-outside.png");
        fs::create_symlink(outside + "/new.png", documents() + "/f/dangling.png");
        auto events = fromLibrary({c.folder, c.name, 8, 6});
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        const std::string expected = c.saved.empty() ? "" : documents() + "/" + c.saved;
        ASSERT_EQ(run.count("result"), 1u) << c.folder << " " << c.name;
        EXPECT_EQ(run.nth("result")["message"]["value"], expected) << c.folder << " " << c.name;
        if (!expected.empty()) {
            // symlink_status() does not follow links, so this holds only if a real file has taken
            // the link's place.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(expected))) << c.saved;
            auto saved = read(expected);
            EXPECT_TRUE(saved && saved->size() == CGSizeMake(8, 6)) << c.saved;
        }
        // The exact list catches new.png, missing or anything else made through a link; the text
        // "kept" below shows that target.png was not written over.
        EXPECT_EQ(filesIn(outside), (std::vector<std::string>{"existing", "target.png"})) << c.folder << " " << c.name;
        std::ifstream target(outside + "/target.png");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "kept");
    }
}

TEST_F(PhotoPath, NamesUpToTheLongestLegalFileNameAreSaved) {
    constexpr std::size_t kLongestName = 255;
    // Runs from 244 to 253. With the four characters of ".png", 251 makes exactly 255 and is
    // saved, while 252 makes 256 and must answer the empty text.
    for (std::size_t length = kLongestName - 11; length <= kLongestName - 2; ++length) {
        const std::string name(length, 'n');
        auto events = fromLibrary({"long", name, 8, 6});
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        const bool fits = length + 4 <= kLongestName;
        const std::string expected = fits ? documents() + "/long/" + name + ".png" : "";
        EXPECT_EQ(run.nth("result")["message"]["value"], expected) << length;
        if (fits) {
            EXPECT_TRUE(read(expected)) << length;
        }
        std::filesystem::remove_all(documents() + "/long");
    }
}

TEST_F(PhotoPath, AHomeNamedWithDotsOrThroughALinkSavesAndAnswersTheReducedPath) {
    namespace fs = std::filesystem;
    // An empty name leaves a slash at the end, so names can be added to root directly.
    const std::string root = file("");
    fs::create_directories(root + "tmp");
    fs::create_directory_symlink(root + "sandbox", root + "alias");
    {
        std::ofstream events(root + "events");
        auto lines = fromLibrary({"f", "n", 8, 6});
        lines.insert(lines.begin(), device({library}));
        for (const auto& line : lines) events << line.dump() << '\n';
    }
    struct Case {
        std::string environment, sandbox;
        std::string home;  // the phone's home, or the folder above it for a temporary one
        bool temporary = false;
    };
    // Dots are reduced in the path's text: "x/../sandbox" works although no x exists. A link is
    // kept by name, so the home stays "alias". The last case passes no --sandbox, and the phone
    // makes a temporary home below TMPDIR.
    const Case cases[] = {
        {"cd '" + root + "' &&", "./sandbox", root + "sandbox"},
        {"cd '" + root + "' &&", "x/../sandbox", root + "sandbox"},
        {"", root + "./sandbox/", root + "sandbox"},
        {"", root + "tmp/../sandbox//.", root + "sandbox"},
        {"", root + "alias", root + "alias"},
        {"TMPDIR='" + root + "./tmp/.'", "", root + "tmp", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(root + "sandbox/Documents");
        const std::string arguments = "'" + root + "events'" + (c.sandbox.empty() ? "" : " --sandbox '" + c.sandbox + "'");
        const PhoneRun run = runPhoneCommand(c.environment, arguments);
        EXPECT_EQ(run.exitCode, 0) << c.sandbox;
        EXPECT_EQ(run.standardError, "") << c.sandbox;
        const std::string home = run.nth("launched")["sandbox"];
        // A temporary home has a name not known beforehand, so its last part is cut off and the
        // folder above it compared.
        EXPECT_EQ(c.temporary ? home.substr(0, home.rfind('/')) : home, c.home) << c.environment << " " << c.sandbox;
        const json value = run.nth("result")["message"]["value"];
        EXPECT_EQ(value, home + "/Documents/f/n.png") << c.environment << " " << c.sandbox;
        if (!c.temporary) {
            // The alias case also ends up here, because its link leads to this sandbox.
            EXPECT_TRUE(read(root + "sandbox/Documents/f/n.png")) << c.sandbox;
        }
    }
    EXPECT_FALSE(fs::exists(root + "x"));
    // The temporary home must be gone again once the phone has ended.
    EXPECT_TRUE(fs::is_empty(root + "tmp"));
}

TEST_F(PhotoPath, TheSameFolderAndNameTwiceReplacesTheFirst) {
    const PhoneRun run = this->run({device({library}), ask({"again", "same", 10, 10}, "first"), tap("从照片库中选择"), wait(),
                                    pick({{"photo", 0}}), wait(), ask({"again", "same", 20, 5}, "second"),
                                    tap("从照片库中选择"), wait(), pick({{"photo", 0}}), wait()});
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], documents() + "/again/same.png");
    // The first picture was 10 by 10, so this size can come from the second alone.
    EXPECT_EQ(read(documents() + "/again/same.png")->size(), CGSizeMake(20, 5));
    // The exact list rules out a renamed second copy or a leftover working file.
    EXPECT_EQ(filesIn(documents()), (std::vector<std::string>{"again", "again/same.png"}));
}
}  // namespace
