#pragma once
// A regular file opened for reading, as the readers of picture and data files take them: a
// folder, a device or a FIFO is no file to read, and opening one must not wait.
#include <cstddef>
#include <string>

class RegularFile {
public:
    // Opened without blocking and checked to be a regular file; not open() otherwise.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool open() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // The size when it was opened.
    std::size_t size() const { return size_; }

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};
