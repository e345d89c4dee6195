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
            size_t got = std::fread(buffer_.data() + size, 1, buffer_.size() - size, file_);
            size += got;
            if (got == 0) break;
        }
    }
    // Text mode: the file ends at the first byte 26.
    const char* stop = size == 0 ? nullptr : static_cast<const char*>(std::memchr(buffer_.data(), 26, size));
    if (stop != nullptr) size = static_cast<size_t>(stop - buffer_.data());
    encoding_ = detectEncoding(buffer_.data(), size);
    if (isUtf8(encoding_)) size = decodeUtf8ToCp1252(buffer_.data(), size, kPlaceholder, unmappable_);
    len_ = size;
    pos_ = 0;
}

bool SourceReader::isUnmappable(size_t offset) const {
    return std::binary_search(unmappable_.begin(), unmappable_.end(), offset);
}

}  // namespace platform
