// Where the photo file goes: the folder and name the page gives, kept inside Documents.
#include <gtest/gtest.h>

#include <fstream>

#include "PhotoFixture.h"

using nlohmann::json;
using namespace TestPictures;

namespace {
class PhotoPath : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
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
        std::ofstream(documents() + "/blocked") << "a file where a folder should be";
        auto events = fromLibrary({c.folder, c.name, 8, 6});
        events.insert(events.begin(), device({library}));
        const PhoneRun run = this->run(events);
        const std::string expected = c.saved.empty() ? "" : documents() + "/" + c.saved;
        ASSERT_EQ(run.count("result"), 1u) << c.folder << " " << c.name;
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

TEST_F(PhotoPath, TheSameFolderAndNameTwiceReplacesTheFirst) {
    const PhoneRun run = this->run({device({library}), ask({"again", "same", 10, 10}, "first"), tap("从照片库中选择"), wait(),
                                    pick({{"photo", 0}}), wait(), ask({"again", "same", 20, 5}, "second"),
                                    tap("从照片库中选择"), wait(), pick({{"photo", 0}}), wait()});
    ASSERT_EQ(run.count("result"), 2u);
    EXPECT_EQ(run.nth("result", 1)["message"]["value"], documents() + "/again/same.png");
    EXPECT_EQ(read(documents() + "/again/same.png")->size(), CGSizeMake(20, 5));
    EXPECT_EQ(filesIn(documents()), (std::vector<std::string>{"again", "again/same.png"}));
}
}  // namespace
