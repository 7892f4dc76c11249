#pragma once
// Responses kept by request URL, in memory and in files under <home>/Library/Caches/<path>.
// An entry's size is the size of its data; each store drops its oldest entries to make room.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Foundation/NSCachedURLResponse.h"
#include "Foundation/NSURLRequest.h"
#include "objc/NSObject.h"

class NSURLCache : public NSObject {
public:
    // The disk folder is fixed from the home at this call; entries a cache left there before are
    // taken up again. Without a path, the folder is the shared cache's default one.
    std::shared_ptr<NSURLCache> initWithMemoryCapacity_diskCapacity_diskPath(std::size_t memoryCapacity,
                                                                              std::size_t diskCapacity,
                                                                              std::optional<std::string> path);

    // Made on first use with 512000 bytes of memory and 10000000 of disk.
    static std::shared_ptr<NSURLCache> sharedURLCache();
    // Null makes the next sharedURLCache() a fresh default cache.
    static void setSharedURLCache(std::shared_ptr<NSURLCache> cache);

    std::size_t memoryCapacity() const { return memory_.capacity; }
    std::size_t diskCapacity() const { return disk_.capacity; }
    const std::optional<std::string>& diskPath() const { return diskPath_; }

    // Storing again under a request replaces the entry, even when the new one fits no store.
    void storeCachedResponse_forRequest(const std::shared_ptr<NSCachedURLResponse>& cached,
                                        const std::shared_ptr<NSURLRequest>& request);
    // From memory, else from disk (without bringing it into memory); null when neither has it.
    std::shared_ptr<NSCachedURLResponse> cachedResponseForRequest(const std::shared_ptr<NSURLRequest>& request) const;
    void removeAllCachedResponses();

    std::size_t currentMemoryUsage() const;
    std::size_t currentDiskUsage() const;
    std::size_t memoryEntryCount() const;
    std::size_t diskEntryCount() const;

private:
    struct Entry {
        std::string key;
        std::size_t size = 0;
        std::shared_ptr<NSCachedURLResponse> response;  // memory entries only
    };
    // Entries by the order they were stored in (oldest first) and by request URL.
    struct Store {
        std::size_t capacity = 0;
        std::size_t usage = 0;
        std::map<std::uint64_t, Entry> byAge;
        std::unordered_map<std::string, std::uint64_t> byKey;
    };

    static void clear(Store& store);
    static std::optional<std::uint64_t> take(Store& store, const std::string& key);
    static std::vector<std::uint64_t> makeRoom(Store& store, std::size_t size);
    static void put(Store& store, std::uint64_t sequence, Entry entry);

    void storeInMemory(const std::string& key, const std::shared_ptr<NSCachedURLResponse>& cached);
    void storeOnDisk(const std::string& key, const std::shared_ptr<NSCachedURLResponse>& cached);
    void loadDiskEntries();
    void loadDiskEntry(std::uint64_t sequence);
    std::string fileFor(std::uint64_t sequence) const;
    void removeEntryFiles() const;
    void removeFile(std::uint64_t sequence) const;

    std::optional<std::string> diskPath_;
    std::string folder_;
    std::uint64_t nextSequence_ = 0;
    Store memory_;
    Store disk_;
};
