#include "orvane/store/jsoncodec.h"

#include "store/hugepages_p.h"

#include <algorithm>
#include <cstring>

namespace orvane {

// The bytes are left for the caller to fill (a file read into them, a text copied); only the
// tail is zeroed. Zeroing them all first would touch every page before the read does.
JsonBytes::JsonBytes(std::size_t size) : data_(new char[size + padding]), size_(size) {
    adviseHugePages(data_.get(), size + padding);
    std::memset(data_.get() + size, 0, padding);
}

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
