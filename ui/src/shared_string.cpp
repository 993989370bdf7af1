#include "ui/shared_string.hpp"

#include <cstdint>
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
    // MurmurHash64A's rounds, a word at a time, with a strong 64-bit finish: text layout keys trust this
    // hash without comparing the text.
    constexpr std::uint64_t m = 0xc6a4a7935bd1e995ull;
    constexpr int r = 47;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    std::uint64_t h = 0x8445d61a4e774912ull ^ (n * m);
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t k;
        std::memcpy(&k, p, 8);
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }
    if (n > 0) {
        // The last 1 to 7 bytes in one word, read without a loop: for 4 to 7 two overlapping halves, for
        // fewer the first, middle and last byte. Both take in every byte, and the seed holds the length.
        std::uint64_t tail;
        if (n >= 4) {
            std::uint32_t first, last;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            tail = first | std::uint64_t{last} << 32;
        } else {
            tail = std::uint64_t{p[0]} | std::uint64_t{p[n / 2]} << 8 | std::uint64_t{p[n - 1]} << 16;
        }
        h ^= tail;
        h *= m;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return static_cast<std::size_t>(h);
}

}  // namespace ui
