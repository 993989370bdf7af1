#include "ui/shared_string.hpp"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace ui {

SharedString::SharedString(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > UINT32_MAX) throw std::length_error("SharedString longer than 4 GiB");
    // One block: the count, then the bytes and a terminating NUL for C interfaces.
    void* block = std::malloc(sizeof(Rep) + text.size() + 1);
    if (!block) throw std::bad_alloc();
    rep_ = new (block) Rep{1};
    char* bytes = reinterpret_cast<char*>(rep_ + 1);
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    data_ = bytes;
    size_ = static_cast<std::uint32_t>(text.size());
}

void SharedString::release() noexcept {
    if (rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        rep_->~Rep();
        std::free(rep_);
    }
    rep_ = nullptr;
}

std::size_t hash_bytes(std::string_view bytes) noexcept {
    // FNV-1a with a final avalanche: short ids dominate, and this beats a general hash on them.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

}  // namespace ui
