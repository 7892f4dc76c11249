/*
 * Reads whole files into memory and writes bytes out, either straight onto the target or through a
 * temporary file renamed over it. Both loops carry on after short transfers and interrupted calls.
 * Failures come back as null or false, and each descriptor opened here is closed on the failing
 * paths too.
 */
#include "NSData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "RegularFile.h"

std::shared_ptr<NSData> NSData::dataWithBytes(std::vector<std::uint8_t> bytes) {
    auto data = alloc<NSData>();
    data->bytes_ = std::move(bytes);
    return data;
}

namespace {
// Up to size bytes, fewer when the file ends sooner; false on a read error.
bool readAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // Drops the unread tail when the file ended early; a file that grew meanwhile gives only the
    // size first measured.
    bytes.resize(done);
    return true;
}
}  // namespace

std::shared_ptr<NSData> NSData::dataWithContentsOfFile(const NSString& path) {
    const RegularFile file(path);
    if (!file.open()) return nullptr;
    std::vector<std::uint8_t> bytes(file.size());
    return readAll(file.descriptor(), bytes) ? dataWithBytes(std::move(bytes)) : nullptr;
}

namespace {
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, since retrying it could loop forever.
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The target is emptied on opening, so a failure midway leaves it cut short.
bool writeDirectly(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    // close comes first in the test so that it runs even after a failed write; its own error
    // counts as failure as well.
    return ::close(fd) == 0 && written;
}

// The rename is in the folder's entry, which reaches storage only when the folder is synced.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The temporary name is short and fixed in form, so that it fits wherever the target's name does.
bool writeThroughTemporaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // A path such as "dir/" names no file to rename onto.
    if (nameOf(path).empty()) return false;
    const std::string folder = folderOf(path);
    // mkstemp fills in the X's in place, hence the mutable string. Staying in the target's folder
    // keeps the rename within one directory.
    std::string temporary = folder + "/.tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp creates the file with mode 0600, so it is widened to 0644. The sync must precede the
    // rename, or a power cut could leave the new name on incomplete contents.
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok && syncFolder(folder);
}
}  // namespace

bool NSData::writeToFile_atomically(const NSString& path, bool atomically) const {
    if (path.empty()) return false;
    return atomically ? writeThroughTemporaryFile(path, bytes_) : writeDirectly(path, bytes_);
}

std::string NSData::description() const { return "<NSData: " + std::to_string(bytes_.size()) + " bytes>"; }
