// The application delegate driven through the entry points the system uses.
#include <gtest/gtest.h>

#include "Classes/AppDelegate.h"
#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSURLCache.h"
#include "objc/runtime.h"
#include "support/AppFixture.h"

namespace {
// Creates the delegate through the runtime registry, so these tests also depend on the class being
// registered under the name "AppDelegate".
class AppDelegateTest : public AppFixture {
protected:
    // As the application main does: from the class name.
    std::shared_ptr<AppDelegate> makeDelegate() {
        const ObjCClass* delegateClass = NSClassFromString("AppDelegate");
        // Null when the name is not registered or the object is of another class.
        return delegateClass ? objc_cast<AppDelegate>(delegateClass->create()) : nullptr;
    }

    // Puts one three-byte response into the given cache, so that a test can tell an emptied cache
    // from an untouched one.
    void storeSomething(const std::shared_ptr<NSURLCache>& cache) {
        auto request = NSURLRequest::requestWithURL(NSURL::URLWithString("http://example.com/a"));
        auto response = alloc<NSURLResponse>()->initWithURL_MIMEType_expectedContentLength_textEncodingName(
            request->URL(), "text/plain", 3, std::nullopt);
        cache->storeCachedResponse_forRequest(alloc<NSCachedURLResponse>()->initWithResponse_data(response, "abc"),
                                              request);
    }
};
}  // namespace

TEST_F(AppDelegateTest, CreationInstallsCookiePolicyAndCacheAndNothingElse) {
    // Starts from the opposite policy, so the Always seen below can only have been set by creating
    // the delegate.
    NSHTTPCookieStorage::sharedHTTPCookieStorage()->setCookieAcceptPolicy(NSHTTPCookieAcceptPolicyNever);
    auto delegate = makeDelegate();
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieAcceptPolicy(), NSHTTPCookieAcceptPolicyAlways);
    auto cache = NSURLCache::sharedURLCache();
    // The sizes are in bytes: 8 * 1024 * 1024 in memory and 32 * 1024 * 1024 on disk.
    EXPECT_EQ(cache->memoryCapacity(), 8388608u);
    EXPECT_EQ(cache->diskCapacity(), 33554432u);
    EXPECT_EQ(cache->diskPath(), "nsurlcache");
    // The window and both controllers must still be null, since building them belongs to launch
    // and not to creation.
    EXPECT_EQ(delegate->window(), nullptr);
    EXPECT_EQ(delegate->viewController(), nullptr);
    EXPECT_EQ(delegate->navigationController(), nullptr);
}

TEST_F(AppDelegateTest, MemoryWarningEmptiesTheCacheSharedAtThatMoment) {
    auto delegate = makeDelegate();
    auto installedAtCreation = NSURLCache::sharedURLCache();
    storeSomething(installedAtCreation);
    // A second cache of 1 MiB (1 << 20) each for memory and disk replaces the installed one, and
    // both hold an entry when the warning comes.
    auto later = alloc<NSURLCache>()->initWithMemoryCapacity_diskCapacity_diskPath(1 << 20, 1 << 20, "later");
    NSURLCache::setSharedURLCache(later);
    storeSomething(later);

    delegate->applicationDidReceiveMemoryWarning(UIApplication::sharedApplication());

    EXPECT_EQ(later->memoryEntryCount(), 0u);
    EXPECT_EQ(later->diskEntryCount(), 0u);
    // The replaced cache keeps its entry, which shows that the delegate looks up the shared cache
    // when the warning arrives instead of holding on to the one it installed.
    EXPECT_EQ(installedAtCreation->memoryEntryCount(), 1u);
}

TEST_F(AppDelegateTest, LaunchWithOptionsRunsTheSameStepsAndAnswersTrue) {
    auto delegate = makeDelegate();
    // Launches as if the app had been opened by a URL; the window and controllers must come out
    // set up all the same.
    const nlohmann::json options = {{"UIApplicationLaunchOptionsURLKey", "tolvanealipayforeastharbor://safepay/?x=1"}};
    EXPECT_TRUE(delegate->application_didFinishLaunchingWithOptions(UIApplication::sharedApplication(), options));
    // Asserted, not just expected, because the lines below dereference the controller; the size is
    // asserted for the same reason before element 0 is read.
    ASSERT_NE(delegate->navigationController(), nullptr);
    EXPECT_EQ(delegate->window()->rootViewController(), delegate->navigationController());
    ASSERT_EQ(delegate->navigationController()->viewControllers().size(), 1u);
    EXPECT_EQ(delegate->navigationController()->viewControllers()[0], delegate->viewController());
    EXPECT_TRUE(delegate->window()->isKeyWindow());
    EXPECT_EQ(delegate->window()->frame(), CGRectMake(0, 0, 320, 568));
}

TEST_F(AppDelegateTest, AnswersPortraitForAnyWindowAtAnyTime) {
    auto delegate = makeDelegate();
    auto application = UIApplication::sharedApplication();
    // The answer is UIKit's portrait mask, 1 << 1 = 2. It is asked first before launch with no
    // window, then after launch with the delegate's own, so it may depend on neither.
    EXPECT_EQ(delegate->application_supportedInterfaceOrientationsForWindow(application, nullptr), 2u);
    delegate->application_didFinishLaunchingWithOptions(application, nlohmann::json::object());
    EXPECT_EQ(delegate->application_supportedInterfaceOrientationsForWindow(application, delegate->window()), 2u);
}
