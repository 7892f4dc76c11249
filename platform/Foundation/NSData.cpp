#include "NSData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

std::shared_ptr<NSData> NSData::dataWithBytes(std::vector<std::uint8_t> bytes) {
    auto data = alloc<NSData>();
    data->bytes_ = std::move(bytes);
    return data;
}

std::shared_ptr<NSData> NSData::dataWithContentsOfFile(const NSString& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return nullptr;
    return dataWithBytes(std::move(bytes));
}

namespace {
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeDirectly(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

bool writeThroughTemporaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string name = nameOf(path);
    if (name.empty()) return false;
    std::string temporary = folderOf(path) + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}
}  // namespace

bool NSData::writeToFile_atomically(const NSString& path, bool atomically) const {
    if (path.empty()) return false;
    return atomically ? writeThroughTemporaryFile(path, bytes_) : writeDirectly(path, bytes_);
}

std::string NSData::description() const { return "<NSData: " + std::to_string(bytes_.size()) + " bytes>"; }
