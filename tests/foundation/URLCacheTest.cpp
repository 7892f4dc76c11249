/*
 * Drives the URL cache through storing, looking up, evicting, replacing and reopening, and
 * compares its own counts with the files found in the sandbox. Small capacities, counted in body
 * bytes, decide whether an entry lands in memory, on disk or in neither. The helpers build a fresh
 * request and response for each call, so a hit depends on the URL and not on object identity. The
 * disk folder lies in the sandbox home, which keeps the tests apart; the shared cache is global
 * and has to be reset by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Foundation/NSURLCache.h"
#include "TemporarySandbox.h"

namespace {
namespace fs = std::filesystem;

std::shared_ptr<NSURLRequest> requestFor(const std::string& url) {
    return NSURLRequest::requestWithURL(NSURL::URLWithString(url));
}

std::shared_ptr<NSCachedURLResponse> cachedBody(const std::string& url, const std::string& body) {
    // The expected length is taken from the body, so the test that reads an entry back from disk
    // can check it along with the other response fields.
    auto response = alloc<NSURLResponse>()->initWithURL_MIMEType_expectedContentLength_textEncodingName(
        NSURL::URLWithString(url), "text/html", static_cast<long long>(body.size()), "utf-8");
    return alloc<NSCachedURLResponse>()->initWithResponse_data(response, body);
}

class URLCache : public TemporarySandbox {
protected:
    // The disk path is a bare name; the cache places it under Library/Caches of the current home,
    // where folder() looks. Two caches made in one test therefore share the same files.
    std::shared_ptr<NSURLCache> cacheWith(std::size_t memory, std::size_t disk) const {
        return alloc<NSURLCache>()->initWithMemoryCapacity_diskCapacity_diskPath(memory, disk, "web-cache");
    }
    fs::path folder() const { return fs::path(home()) / "Library" / "Caches" / "web-cache"; }
    std::size_t filesOnDisk() const {
        // A directory_iterator on a missing folder throws, and the cache makes the folder only on
        // its first write, so a missing folder counts as no files.
        if (!fs::exists(folder())) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()));
    }
    void store(NSURLCache& cache, const std::string& url, const std::string& body) const {
        cache.storeCachedResponse_forRequest(cachedBody(url, body), requestFor(url));
    }
};

TEST_F(URLCache, KeepsAnEntryInBothStoresAndMakesTheFolderOnlyWhenWriting) {
    auto cache = cacheWith(1000, 1000);
    EXPECT_EQ(cache->diskPath(), "web-cache");
    EXPECT_FALSE(fs::exists(folder()));

    store(*cache, "http://a.com/index.html", "<html>");
    EXPECT_EQ(cache->memoryEntryCount(), 1u);
    EXPECT_EQ(cache->diskEntryCount(), 1u);
    // Usage counts the body alone: "<html>" is 6 bytes, with nothing added for the URL or the
    // headers, in memory and on disk alike.
    EXPECT_EQ(cache->currentMemoryUsage(), 6u);
    EXPECT_EQ(cache->currentDiskUsage(), 6u);
    EXPECT_EQ(filesOnDisk(), 1u);

    auto found = cache->cachedResponseForRequest(requestFor("http://a.com/index.html"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->data(), "<html>");
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/other.html")), nullptr);
}

TEST_F(URLCache, ReadsBackFromDiskWhatMemoryCannotHold) {
    // The 12-byte body is over the 4 bytes of memory but within the disk's 1000, so the lookup
    // below can be answered only from the file.
    auto cache = cacheWith(4, 1000);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 6 + 1 + 1 + 4 = 12. The zero and the line break show that the file format keeps binary
    // bodies whole.
    const std::string body("binary\0\nbody", 12);
    store(*cache, "http://a.com/logo.png", body);
    EXPECT_EQ(cache->memoryEntryCount(), 0u);
    EXPECT_EQ(cache->diskEntryCount(), 1u);

    auto found = cache->cachedResponseForRequest(requestFor("http://a.com/logo.png"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->data(), body);
    ASSERT_NE(found->response(), nullptr);
    EXPECT_EQ(found->response()->MIMEType(), "text/html");
    EXPECT_EQ(found->response()->URL()->absoluteString(), "http://a.com/logo.png");
    EXPECT_EQ(found->response()->expectedContentLength(), 12);
    EXPECT_EQ(found->response()->textEncodingName(), "utf-8");
}

TEST_F(URLCache, RemovingAllEmptiesBothStoresAndDeletesTheFiles) {
    auto cache = cacheWith(1000, 1000);
    store(*cache, "http://a.com/1", "one");
    store(*cache, "http://a.com/2", "two");
    ASSERT_EQ(filesOnDisk(), 2u);

    cache->removeAllCachedResponses();
    EXPECT_EQ(cache->memoryEntryCount(), 0u);
    EXPECT_EQ(cache->diskEntryCount(), 0u);
    EXPECT_EQ(cache->currentMemoryUsage(), 0u);
    EXPECT_EQ(cache->currentDiskUsage(), 0u);
    // The files must go too, or a later cache on the same folder would take the entries up again.
    EXPECT_EQ(filesOnDisk(), 0u);
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/1")), nullptr);
}

TEST_F(URLCache, DropsTheOldestEntriesToMakeRoom) {
    auto cache = cacheWith(10, 12);
    // Bodies of 4 bytes against 10 bytes of memory and 12 of disk: the third store would bring
    // memory to 12, so the first entry leaves it, while the disk is exactly full at 12 and keeps
    // all three.
    store(*cache, "http://a.com/1", "aaaa");
    store(*cache, "http://a.com/2", "bbbb");
    store(*cache, "http://a.com/3", "cccc");
    // Memory holds two of them, disk all three; a fourth pushes the first off the disk too.
    EXPECT_EQ(cache->memoryEntryCount(), 2u);
    EXPECT_EQ(cache->diskEntryCount(), 3u);
    store(*cache, "http://a.com/4", "dddd");
    EXPECT_EQ(cache->memoryEntryCount(), 2u);
    EXPECT_EQ(cache->diskEntryCount(), 3u);
    EXPECT_EQ(cache->currentMemoryUsage(), 8u);
    EXPECT_EQ(cache->currentDiskUsage(), 12u);
    EXPECT_EQ(filesOnDisk(), 3u);
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/1")), nullptr);
    // Memory now holds the third and fourth entries, so the second comes from disk: the two stores
    // evict on their own, and leaving memory does not remove the file.
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/2"))->data(), "bbbb");
}

TEST_F(URLCache, ReplacesAnEntryStoredAgainEvenWhenTheNewOneFitsNowhere) {
    auto cache = cacheWith(10, 10);
    store(*cache, "http://a.com/page", "old");
    store(*cache, "http://a.com/page", "new!");
    // The old 3 bytes are given back before the new 4 are counted; adding them up would show 7.
    EXPECT_EQ(cache->currentMemoryUsage(), 4u);
    EXPECT_EQ(cache->diskEntryCount(), 1u);
    EXPECT_EQ(filesOnDisk(), 1u);
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/page"))->data(), "new!");

    // At 13 bytes the body is over both capacities of 10. The earlier entry is dropped all the
    // same, since keeping it would answer the request with a body that has been superseded.
    store(*cache, "http://a.com/page", "far too large");
    EXPECT_EQ(cache->cachedResponseForRequest(requestFor("http://a.com/page")), nullptr);
    EXPECT_EQ(filesOnDisk(), 0u);
}

TEST_F(URLCache, TakesUpTheEntriesAnEarlierCacheLeftOnDisk) {
    {
        // The block lets go of the first cache before the second opens the same folder, so only
        // the files carry the entries over.
        auto earlier = cacheWith(1000, 1000);
        store(*earlier, "http://a.com/1", "one");
        store(*earlier, "http://a.com/2", "two");
    }
    // The files left behind add up to 6 bytes against a capacity of 3, so opening the cache
    // already trims the disk, oldest first. The order of storing must thus survive on disk.
    auto later = cacheWith(1000, 3);
    // Only the newer entry fits the smaller disk.
    EXPECT_EQ(later->diskEntryCount(), 1u);
    EXPECT_EQ(filesOnDisk(), 1u);
    EXPECT_EQ(later->cachedResponseForRequest(requestFor("http://a.com/2"))->data(), "two");
    // Another 3 bytes fill the disk alone, so "two" has to make way and the count stays at 1.
    store(*later, "http://a.com/3", "new");
    EXPECT_EQ(later->cachedResponseForRequest(requestFor("http://a.com/3"))->data(), "new");
    EXPECT_EQ(later->diskEntryCount(), 1u);
}

TEST_F(URLCache, SharedCacheIsTheDefaultUntilReplaced) {
    // A null pointer brings back the default cache. It is set first because an earlier test in the
    // process may have put in its own.
    NSURLCache::setSharedURLCache(nullptr);
    auto shared = NSURLCache::sharedURLCache();
    // Asking twice gives the same object, so the default is kept and not built anew for each call.
    EXPECT_EQ(shared, NSURLCache::sharedURLCache());
    EXPECT_EQ(shared->memoryCapacity(), 512000u);
    EXPECT_EQ(shared->diskCapacity(), 10000000u);

    auto own = cacheWith(1, 2);
    NSURLCache::setSharedURLCache(own);
    EXPECT_EQ(NSURLCache::sharedURLCache(), own);
    // Puts the default back, so that later tests do not meet a cache tied to this test's sandbox.
    NSURLCache::setSharedURLCache(nullptr);
}
}  // namespace
