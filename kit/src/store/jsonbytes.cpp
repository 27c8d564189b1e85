#include "orvane/store/jsoncodec.h"

#include <algorithm>
#include <cstring>

namespace orvane {

JsonBytes::JsonBytes(std::size_t size)
    : data_(std::make_unique<char[]>(size + padding)), size_(size) {}

JsonBytes::JsonBytes(std::string_view text) : JsonBytes(text.size()) {
    std::memcpy(data_.get(), text.data(), text.size());
}

void JsonBytes::truncate(std::size_t size) {
    if (size < size_) {
        std::fill(data_.get() + size, data_.get() + size_, '\0');
        size_ = size;
    }
}

} // namespace orvane
