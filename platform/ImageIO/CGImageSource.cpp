#include "CGImageSource.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "Foundation/RegularFile.h"

namespace {
// Reads forward through a file in blocks, so that skipping a JPEG segment costs no system call
// of its own when the segment is short.
class HeaderReader {
public:
    explicit HeaderReader(int fd) : fd_(fd), block_(64 * 1024) {}

    // False at the end of the file or on a read error.
    bool byte(std::uint8_t& value) {
        if (next_ == end_ && !refill()) return false;
        value = block_[next_++];
        return true;
    }
    bool bigEndian(std::size_t bytes, std::uint32_t& value) {
        value = 0;
        for (std::uint8_t b = 0; bytes > 0; --bytes) {
            if (!byte(b)) return false;
            value = value << 8 | b;
        }
        return true;
    }
    bool skip(std::size_t bytes) {
        while (bytes > 0) {
            if (next_ == end_ && !refill()) return false;
            const std::size_t step = std::min(bytes, end_ - next_);
            next_ += step;
            bytes -= step;
        }
        return true;
    }

private:
    bool refill() {
        ssize_t got;
        do got = ::read(fd_, block_.data(), block_.size());
        while (got < 0 && errno == EINTR);
        next_ = 0;
        end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
        return end_ > 0;
    }

    int fd_;
    std::vector<std::uint8_t> block_;
    std::size_t next_ = 0, end_ = 0;
};

bool expect(HeaderReader& reader, std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t wanted : bytes)
        if (std::uint8_t b; !reader.byte(b) || b != wanted) return false;
    return true;
}

// After the signature: the first chunk is IHDR, 13 bytes, width and height first.
CGImageSource readPNG(HeaderReader& reader) {
    std::uint32_t length = 0, width = 0, height = 0;
    if (!reader.bigEndian(4, length) || length != 13 || !expect(reader, {'I', 'H', 'D', 'R'}) ||
        !reader.bigEndian(4, width) || !reader.bigEndian(4, height))
        return {};
    constexpr std::uint32_t kLargest = 0x7FFFFFFF;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return {"public.png", 0, 0};
    return {"public.png", width, height};
}

bool isFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// After the start of image: segments up to the frame header, which holds precision, height
// and width. A scan or the end of the image before it means there is no frame to read.
CGImageSource readJPEG(HeaderReader& reader) {
    const CGImageSource unreadable{"public.jpeg", 0, 0};
    for (;;) {
        std::uint8_t marker = 0;
        if (!expect(reader, {0xFF})) return unreadable;
        do
            if (!reader.byte(marker)) return unreadable;
        while (marker == 0xFF);
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        if (marker == 0xD9 || marker == 0xDA || marker == 0x00) return unreadable;
        std::uint32_t length = 0;
        if (!reader.bigEndian(2, length) || length < 2) return unreadable;
        if (!isFrameHeader(marker)) {
            if (!reader.skip(length - 2)) return unreadable;
            continue;
        }
        std::uint32_t height = 0, width = 0;
        if (length < 8 || !reader.skip(1) || !reader.bigEndian(2, height) || !reader.bigEndian(2, width))
            return unreadable;
        return {"public.jpeg", width, height};
    }
}

CGImageSource readHeader(int fd) {
    HeaderReader reader(fd);
    std::uint8_t first = 0;
    if (!reader.byte(first)) return {};
    if (first == 0x89) return expect(reader, {'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) ? readPNG(reader) : CGImageSource{};
    if (first == 0xFF) return expect(reader, {0xD8}) ? readJPEG(reader) : CGImageSource{};
    return {};
}
}  // namespace

CGImageSourceRef CGImageSourceCreateWithURL(const std::shared_ptr<NSURL>& url, const nlohmann::json&) {
    if (!url || !url->isFileURL()) return nullptr;
    const RegularFile file(url->path());
    return file.open() ? std::make_shared<CGImageSource>(readHeader(file.descriptor())) : nullptr;
}

std::string CGImageSourceGetType(const CGImageSourceRef& source) { return source ? source->type : std::string(); }

nlohmann::json CGImageSourceCopyPropertiesAtIndex(const CGImageSourceRef& source, std::size_t index,
                                                  const nlohmann::json&) {
    if (!source || index != 0 || source->type.empty() || source->pixelWidth == 0 || source->pixelHeight == 0)
        return nullptr;
    return {{kCGImagePropertyPixelWidth, source->pixelWidth}, {kCGImagePropertyPixelHeight, source->pixelHeight}};
}
