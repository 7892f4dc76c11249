#pragma once
// An immutable run of bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NSString.h"
#include "objc/NSObject.h"

class NSData : public NSObject {
public:
    static std::shared_ptr<NSData> dataWithBytes(std::vector<std::uint8_t> bytes);
    // Null when the file cannot be read or is not a regular file (a folder, a device, a FIFO).
    static std::shared_ptr<NSData> dataWithContentsOfFile(const NSString& path);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t length() const { return bytes_.size(); }

    // Atomically: the bytes go to a new file beside the target, which is flushed to storage and
    // then renamed over the target, so a reader sees the old file or the whole new one; the new
    // file is removed when any step fails. The folder is flushed after the rename, so that the
    // new entry survives a power cut. False when the bytes did not reach the path, or when the
    // folder could not be flushed (the new file then stands at the path all the same). A symbolic
    // link at the path is replaced, not followed.
    bool writeToFile_atomically(const NSString& path, bool atomically) const;

    std::string description() const override;

private:
    std::vector<std::uint8_t> bytes_;
};
