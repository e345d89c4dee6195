#include "platform/source_reader.h"

namespace platform {

bool SourceReader::fill() {
    // Keep the last byte so unraw() stays valid across a refill.
    if (len_ > 0) { buffer_[0] = buffer_[len_ - 1]; pos_ = len_ = 1; }
    size_t got = file_ ? std::fread(buffer_.data() + len_, 1, buffer_.size() - len_, file_) : 0;
    if (got == 0) { ended_ = true; return false; }
    len_ += got;
    return true;
}

}  // namespace platform
