/*
 * Keeps responses by URL in two stores, one in memory and one in files under the caches folder,
 * each with its own capacity. A store maps keys to sequence numbers and sequence numbers to
 * entries; the numbers grow with each store, so the lowest is the oldest and goes first when room
 * is needed. Storing writes to both, and a lookup asks memory before disk. The disk index holds no
 * data, only what is needed to find a file and count its size, and is rebuilt from the files at
 * initialization.
 */
#include "NSURLCache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "Foundation/DeviceSettings.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kDefaultMemoryCapacity = 512000;
constexpr std::size_t kDefaultDiskCapacity = 10000000;
constexpr const char* kDefaultDiskPath = "com.tolvane.default-cache";
constexpr const char* kEntryExtension = ".entry";

std::shared_ptr<NSURLCache>& sharedCache() {
    static std::shared_ptr<NSURLCache> cache;
    return cache;
}

// Only the URL text identifies an entry, so requests that differ in anything else share one.
std::optional<std::string> keyOf(const std::shared_ptr<NSURLRequest>& request) {
    if (!request || !request->URL()) return std::nullopt;
    return request->URL()->absoluteString();
}

// Appending an absolute path with "/" would replace everything before it, so the root is stripped
// first: "/x" ends up as Library/Caches/x under the home.
std::string folderUnderCaches(const std::string& path) {
    // The path is always taken inside the caches folder, even when written from the root.
    return (fs::path(DeviceSettings::current().homeDirectory) / "Library" / "Caches" / fs::path(path).relative_path())
        .string();
}

std::optional<std::uint64_t> sequenceOfFile(const fs::path& file) {
    if (file.extension() != kEntryExtension) return std::nullopt;
    const std::string stem = file.stem().string();
    std::uint64_t sequence = 0;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), sequence);
    // The whole stem must be a number that fits: "12.entry" gives 12, while "12a.entry" or a
    // number beyond 64 bits gives nothing and the file is not treated as an entry.
    if (error != std::errc() || end != stem.data() + stem.size()) return std::nullopt;
    return sequence;
}

// A file holds one line of what describes the response, then the data as it is.
nlohmann::json headerOf(const std::string& key, const NSCachedURLResponse& cached) {
    // The size lets a reader notice a file whose data was cut short.
    nlohmann::json header = {{"key", key}, {"size", cached.data().size()}};
    // Without a response no MIMEType is written, and its absence is what tells the reader that
    // there was none.
    if (const auto& response = cached.response()) {
        if (response->URL()) header["URL"] = response->URL()->absoluteString();
        header["MIMEType"] = response->MIMEType();
        header["expectedContentLength"] = response->expectedContentLength();
        if (response->textEncodingName()) header["textEncodingName"] = *response->textEncodingName();
    }
    return header;
}

bool writeEntryFile(const std::string& file, const std::string& key, const NSCachedURLResponse& cached) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The dump has no line breaks of its own and escapes those inside texts, so the first one in
    // the file ends the header, whatever bytes the data holds.
    out << headerOf(key, cached).dump() << '\n' << cached.data();
    // Closing flushes the remaining bytes, so a full disk may show only now; the stream is tested
    // after it, and a partial file is removed.
    out.close();
    if (out) return true;
    std::error_code error;
    fs::remove(file, error);
    return false;
}

// Leaves the stream at the first byte of the data. Parsing runs without exceptions and yields a
// discarded value for bad input, which fails the object test; that test comes first because
// value() throws on anything but an object.
std::optional<nlohmann::json> readHeader(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    nlohmann::json header = nlohmann::json::parse(line, nullptr, false);
    if (!header.is_object() || !header.value("key", nlohmann::json()).is_string() ||
        !header.value("size", nlohmann::json()).is_number_unsigned())
        return std::nullopt;
    return header;
}

std::optional<std::string> textField(const nlohmann::json& header, const char* name) {
    auto found = header.find(name);
    if (found == header.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::shared_ptr<NSURLResponse> responseOf(const nlohmann::json& header) {
    if (!header.contains("MIMEType")) return nullptr;
    const std::optional<std::string> url = textField(header, "URL");
    return alloc<NSURLResponse>()->initWithURL_MIMEType_expectedContentLength_textEncodingName(
        url ? NSURL::URLWithString(*url) : nullptr, textField(header, "MIMEType").value_or(""),
        header.value("expectedContentLength", -1LL), textField(header, "textEncodingName"));
}

std::shared_ptr<NSCachedURLResponse> readEntryFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<nlohmann::json> header = readHeader(in);
    if (!header) return nullptr;
    std::string data(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    // Data shorter or longer than the header says makes the entry unreadable, and the lookup finds
    // nothing.
    if (data.size() != (*header)["size"].get<std::size_t>()) return nullptr;
    return alloc<NSCachedURLResponse>()->initWithResponse_data(responseOf(*header), std::move(data));
}
}  // namespace

std::shared_ptr<NSURLCache> NSURLCache::initWithMemoryCapacity_diskCapacity_diskPath(std::size_t memoryCapacity,
                                                                                     std::size_t diskCapacity,
                                                                                     std::optional<std::string> path) {
    // The capacity and the folder must be set before the entries are loaded, since loading reads
    // the folder and trims to the capacity.
    memory_.capacity = memoryCapacity;
    disk_.capacity = diskCapacity;
    diskPath_ = std::move(path);
    folder_ = folderUnderCaches(diskPath_.value_or(kDefaultDiskPath));
    loadDiskEntries();
    return self<NSURLCache>();
}

std::shared_ptr<NSURLCache> NSURLCache::sharedURLCache() {
    auto& cache = sharedCache();
    // Setting a null shared cache makes the next call build a default one again.
    if (!cache)
        cache = alloc<NSURLCache>()->initWithMemoryCapacity_diskCapacity_diskPath(
            kDefaultMemoryCapacity, kDefaultDiskCapacity, kDefaultDiskPath);
    return cache;
}

void NSURLCache::setSharedURLCache(std::shared_ptr<NSURLCache> cache) {
    sharedCache() = std::move(cache);
}

void NSURLCache::storeCachedResponse_forRequest(const std::shared_ptr<NSCachedURLResponse>& cached,
                                                const std::shared_ptr<NSURLRequest>& request) {
    const std::optional<std::string> key = keyOf(request);
    if (!key || !cached) return;
    // Each store decides for itself, so a response too big for memory can still be kept on disk.
    storeInMemory(*key, cached);
    storeOnDisk(*key, cached);
}

std::shared_ptr<NSCachedURLResponse> NSURLCache::cachedResponseForRequest(
    const std::shared_ptr<NSURLRequest>& request) const {
    const std::optional<std::string> key = keyOf(request);
    if (!key) return nullptr;
    // A disk hit is read from its file each time and not copied into memory. Lookups leave the
    // sequence numbers alone, so entries leave in the order they were stored, not by last use.
    if (auto found = memory_.byKey.find(*key); found != memory_.byKey.end())
        return memory_.byAge.at(found->second).response;
    if (auto found = disk_.byKey.find(*key); found != disk_.byKey.end()) return readEntryFile(fileFor(found->second));
    return nullptr;
}

// The sequence counter is not reset, so later entries go on with higher numbers.
void NSURLCache::removeAllCachedResponses() {
    removeEntryFiles();
    clear(memory_);
    clear(disk_);
}

std::size_t NSURLCache::currentMemoryUsage() const {
    return memory_.usage;
}

std::size_t NSURLCache::currentDiskUsage() const {
    return disk_.usage;
}

std::size_t NSURLCache::memoryEntryCount() const {
    return memory_.byAge.size();
}

std::size_t NSURLCache::diskEntryCount() const {
    return disk_.byAge.size();
}

void NSURLCache::clear(Store& store) {
    store.usage = 0;
    store.byAge.clear();
    store.byKey.clear();
}

// Removes the entry from both maps and lowers the usage. The number is returned because a disk
// entry also has a file, which the caller must delete.
std::optional<std::uint64_t> NSURLCache::take(Store& store, const std::string& key) {
    auto found = store.byKey.find(key);
    if (found == store.byKey.end()) return std::nullopt;
    const std::uint64_t sequence = found->second;
    store.usage -= store.byAge.at(sequence).size;
    store.byAge.erase(sequence);
    store.byKey.erase(found);
    return sequence;
}

// Drops the oldest entries until the new size fits. With capacity 100 and entries of 40, 30 and
// 20, a size of 35 drops the 40, as 50 + 35 fits. Callers rule out a size above the capacity
// beforehand, since that would empty the store for nothing.
std::vector<std::uint64_t> NSURLCache::makeRoom(Store& store, std::size_t size) {
    std::vector<std::uint64_t> dropped;
    while (!store.byAge.empty() && store.usage + size > store.capacity) {
        auto oldest = store.byAge.begin();
        dropped.push_back(oldest->first);
        // The key is a reference into the entry being erased, so take() must finish its lookup
        // before erasing and use the iterator afterwards.
        take(store, oldest->second.key);
    }
    return dropped;
}

// The key must not be in the store already, or its old entry would stay in byAge and in the usage
// with no key leading to it. Callers use take() first.
void NSURLCache::put(Store& store, std::uint64_t sequence, Entry entry) {
    store.usage += entry.size;
    // Must come before the entry is moved from, as it still reads the key.
    store.byKey[entry.key] = sequence;
    store.byAge.emplace(sequence, std::move(entry));
}

void NSURLCache::storeInMemory(const std::string& key, const std::shared_ptr<NSCachedURLResponse>& cached) {
    // The old response goes even when the new one turns out too big, so a lookup cannot return
    // outdated data from memory.
    take(memory_, key);
    const std::size_t size = cached->data().size();
    if (size > memory_.capacity) return;
    makeRoom(memory_, size);
    put(memory_, nextSequence_++, Entry{key, size, cached});
}

void NSURLCache::storeOnDisk(const std::string& key, const std::shared_ptr<NSCachedURLResponse>& cached) {
    if (auto replaced = take(disk_, key)) removeFile(*replaced);
    // Only the data counts towards the capacity; the header line in the file does not.
    const std::size_t size = cached->data().size();
    if (size > disk_.capacity) return;
    for (std::uint64_t dropped : makeRoom(disk_, size)) removeFile(dropped);
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::uint64_t sequence = nextSequence_++;
    // The entry is indexed only once its file is complete. A failed write leaves a gap in the
    // numbers, which matters to nothing as only their order counts.
    if (!error && writeEntryFile(fileFor(sequence), key, *cached)) put(disk_, sequence, Entry{key, size, nullptr});
}

void NSURLCache::loadDiskEntries() {
    std::error_code error;
    // The numbers are collected before loading because loading can delete files from the folder
    // being listed. A folder that does not exist yet yields none.
    std::vector<std::uint64_t> sequences;
    for (const auto& file : fs::directory_iterator(folder_, error))
        if (auto sequence = sequenceOfFile(file.path())) sequences.push_back(*sequence);
    // Oldest first, so that a request stored twice keeps its newer file.
    std::sort(sequences.begin(), sequences.end());
    for (std::uint64_t sequence : sequences) loadDiskEntry(sequence);
    // The capacity may be smaller than when the files were written, so the oldest are dropped
    // until the rest fit.
    for (std::uint64_t dropped : makeRoom(disk_, 0)) removeFile(dropped);
}

// Only the header is read, which keeps loading cheap; whether the data matches its size is checked
// at lookup. A file without a usable header is left out of the index.
void NSURLCache::loadDiskEntry(std::uint64_t sequence) {
    std::ifstream in(fileFor(sequence), std::ios::binary);
    const std::optional<nlohmann::json> header = readHeader(in);
    if (!header) return;
    const std::string key = (*header)["key"].get<std::string>();
    // With files 3 and 7 for the same URL, 3 is loaded first, then replaced by 7 and deleted.
    if (auto replaced = take(disk_, key)) removeFile(*replaced);
    put(disk_, sequence, Entry{key, (*header)["size"].get<std::size_t>(), nullptr});
    // New entries must be numbered above the loaded ones, to count as newer and not overwrite
    // their files: after 3 and 7 the next is 8.
    nextSequence_ = std::max(nextSequence_, sequence + 1);
}

std::string NSURLCache::fileFor(std::uint64_t sequence) const {
    return (fs::path(folder_) / (std::to_string(sequence) + kEntryExtension)).string();
}

// Every entry file goes, also those of a cache that could not be read back.
void NSURLCache::removeEntryFiles() const {
    std::error_code error;
    // Gathered first, so that the folder does not change while it is being listed. Files not named
    // like an entry are kept.
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(folder_, error))
        if (sequenceOfFile(file.path())) files.push_back(file.path());
    for (const auto& file : files) fs::remove(file, error);
}

void NSURLCache::removeFile(std::uint64_t sequence) const {
    // The error is taken and ignored so that a file that is already gone does not raise an
    // exception.
    std::error_code error;
    fs::remove(fileFor(sequence), error);
}
