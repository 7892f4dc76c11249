/*
 * Checks the two layers of the user defaults: values the app sets, and registered ones that serve
 * as a fallback when nothing is set for the key. Values are JSON, read either as they are or as
 * text. The standard defaults are shared by the whole process, so the fixture resets them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Foundation/NSUserDefaults.h"

namespace {
using nlohmann::json;

class UserDefaults : public ::testing::Test {
protected:
    void SetUp() override { NSUserDefaults::resetStandardUserDefaults(); }
    void TearDown() override { NSUserDefaults::resetStandardUserDefaults(); }

    // Fetched when the fixture is built, which is before SetUp resets the defaults, so this handle
    // has to stay usable across a reset.
    std::shared_ptr<NSUserDefaults> defaults = NSUserDefaults::standardUserDefaults();
};

TEST_F(UserDefaults, RegisteringAgainReplacesOnlyTheKeysGiven) {
    defaults->registerDefaults({{"UserAgent", "Tolvane/1"}, {"Timeout", 30}});
    // Registering merges by key: Timeout is not named here and keeps its 30.
    defaults->registerDefaults({{"UserAgent", "Tolvane/2"}});
    EXPECT_EQ(defaults->objectForKey("UserAgent"), "Tolvane/2");
    EXPECT_EQ(defaults->objectForKey("Timeout"), 30);
}

TEST_F(UserDefaults, TheAppsOwnValueComesBeforeTheRegisteredOne) {
    defaults->registerDefaults({{"UserAgent", "registered"}});
    defaults->setObject_forKey("set", "UserAgent");
    EXPECT_EQ(defaults->objectForKey("UserAgent"), "set");
    // Registering later does not hide what the app set.
    defaults->registerDefaults({{"UserAgent", "registered later"}});
    EXPECT_EQ(defaults->stringForKey("UserAgent"), "set");

    defaults->removeObjectForKey("UserAgent");
    // Removing takes away only the app's own value, so the registered one, changed in the
    // meantime, shows through.
    EXPECT_EQ(defaults->objectForKey("UserAgent"), "registered later");
    defaults->setObject_forKey("set", "UserAgent");
    // Setting null works as a removal; a stored null would hide the registered value.
    defaults->setObject_forKey(nullptr, "UserAgent");
    EXPECT_EQ(defaults->objectForKey("UserAgent"), "registered later");
}

TEST_F(UserDefaults, GivesTextOnlyForTextValues) {
    defaults->setObject_forKey(json::object({{"a", 1}}), "Dictionary");
    defaults->setObject_forKey(7, "Number");
    defaults->setObject_forKey("", "Empty");
    EXPECT_EQ(defaults->objectForKey("Dictionary"), json({{"a", 1}}));
    // Numbers are not turned into text: 7 gives no value, not "7".
    EXPECT_EQ(defaults->stringForKey("Number"), std::nullopt);
    EXPECT_EQ(defaults->stringForKey("Dictionary"), std::nullopt);
    // An empty text is still text and is told apart from a missing key, which gives no value.
    EXPECT_EQ(defaults->stringForKey("Empty"), "");
    EXPECT_EQ(defaults->stringForKey("Missing"), std::nullopt);
    EXPECT_TRUE(defaults->objectForKey("Missing").is_null());
}

TEST_F(UserDefaults, ResettingEmptiesBothDomains) {
    defaults->registerDefaults({{"Registered", true}});
    defaults->setObject_forKey(true, "Set");
    NSUserDefaults::resetStandardUserDefaults();
    // Read through the handle from before the reset, which sees the emptied defaults and no old
    // copy.
    EXPECT_TRUE(defaults->objectForKey("Registered").is_null());
    EXPECT_TRUE(defaults->objectForKey("Set").is_null());
}
}  // namespace
