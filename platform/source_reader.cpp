#include "platform/source_reader.h"

#include <algorithm>
#include <cstring>

namespace platform {

void SourceReader::loadFile() {
    loaded_ = true;
    buffer_.clear();
    size_t size = 0;
    if (file_ != nullptr) {
        for (;;) {
            if (buffer_.size() - size < (1 << 16)) buffer_.resize(std::max<size_t>(buffer_.size() * 2, 1 << 16));
            // One byte past the limit tells a file that is too long.
            size_t room = std::min(buffer_.size() - size, kMaxBytes + 1 - size);
            size_t got = std::fread(buffer_.data() + size, 1, room, file_);
            // Text mode: the file ends at the first byte 26, and nothing after it is read.
            const char* stop = static_cast<const char*>(std::memchr(buffer_.data() + size, 26, got));
            if (stop != nullptr) {
                size = static_cast<size_t>(stop - buffer_.data());
                break;
            }
            size += got;
            if (got == 0) break;
            if (size > kMaxBytes) {
                tooLarge_ = true;
                buffer_ = std::vector<char>();
                size = 0;
                break;
            }
        }
    }
    encoding_ = detectEncoding(buffer_.data(), size);
    if (isUtf8(encoding_)) size = decodeUtf8ToCp1252(buffer_.data(), size, kPlaceholder, unmappable_);
    len_ = size;
    pos_ = 0;
}

bool SourceReader::isUnmappable(size_t offset) const {
    return std::binary_search(unmappable_.begin(), unmappable_.end(), offset);
}

}  // namespace platform
