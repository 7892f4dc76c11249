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
    // Null when the file cannot be read.
    static std::shared_ptr<NSData> dataWithContentsOfFile(const NSString& path);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t length() const { return bytes_.size(); }

    // Atomically: the bytes go to a new file beside the target, which is flushed to storage and
    // then renamed over the target, so a reader sees the old file or the whole new one; the new
    // file is removed when any step fails. False when the bytes did not reach the path.
    bool writeToFile_atomically(const NSString& path, bool atomically) const;

    std::string description() const override;

private:
    std::vector<std::uint8_t> bytes_;
};
