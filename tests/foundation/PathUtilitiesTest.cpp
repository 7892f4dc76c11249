/*
 * Checks the phone's folder lookup against the temporary home that TemporarySandbox sets up, and
 * the accept policy of the shared cookie storage. The folder tests compare path texts and do not
 * look at the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSPathUtilities.h"
#include "TemporarySandbox.h"

namespace {
class PathUtilities : public TemporarySandbox {};

TEST_F(PathUtilities, HandsOutTheSandboxFolders) {
    struct Case {
        NSSearchPathDirectory directory;
        std::string folder;
    };
    for (const Case& example : {Case{NSDocumentDirectory, "/Documents"}, Case{NSLibraryDirectory, "/Library"},
                                Case{NSCachesDirectory, "/Library/Caches"}}) {
        // The last argument picks the form: true gives the full path under home(), false keeps the
        // tilde, as in ~/Library/Caches.
        EXPECT_EQ(NSSearchPathForDirectoriesInDomains(example.directory, NSUserDomainMask, true),
                  std::vector<std::string>{home() + example.folder});
        EXPECT_EQ(NSSearchPathForDirectoriesInDomains(example.directory, NSUserDomainMask, false),
                  std::vector<std::string>{"~" + example.folder});
    }
    EXPECT_EQ(NSHomeDirectory(), home());
}

TEST_F(PathUtilities, HasNoFolderOutsideTheUserDomain) {
    // A mask of 0 names no domain, so the answer is an empty list and not a default folder.
    EXPECT_TRUE(NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSSearchPathDomainMask(0), true).empty());
}

TEST(HTTPCookieStorage, AcceptsCookiesOnlyFromTheMainDocumentUntilToldOtherwise) {
    PhoneEnvironment environment;
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    EXPECT_EQ(storage->cookieAcceptPolicy(), NSHTTPCookieAcceptPolicyOnlyFromMainDocumentDomain);
    storage->setCookieAcceptPolicy(NSHTTPCookieAcceptPolicyAlways);
    // Fetched again, to show that the policy lives in the shared storage and not in the first
    // handle.
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieAcceptPolicy(), NSHTTPCookieAcceptPolicyAlways);
}
}  // namespace
