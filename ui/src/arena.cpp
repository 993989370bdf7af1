#include "ui/arena.hpp"

#include <algorithm>

namespace ui {
namespace {
thread_local std::pmr::memory_resource* current_resource = nullptr;
}

FrameArena::~FrameArena() = default;

void FrameArena::reset() noexcept {
    chunk_ = 0;
    offset_ = 0;
    used_ = 0;
}

std::size_t FrameArena::capacity() const noexcept {
    std::size_t total = 0;
    for (const auto& c : chunks_) total += c.size;
    return total;
}

void* FrameArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    used_ += bytes;
    while (chunk_ < chunks_.size()) {
        Chunk& c = chunks_[chunk_];
        const auto base = reinterpret_cast<std::uintptr_t>(c.data.get());
        const std::size_t aligned = ((base + offset_ + alignment - 1) & ~(alignment - 1)) - base;
        if (aligned + bytes <= c.size) {
            offset_ = aligned + bytes;
            return c.data.get() + aligned;
        }
        ++chunk_;
        offset_ = 0;
    }
    const std::size_t size = std::max(chunk_size_, bytes + alignment);
    // Left uninitialised: pages a frame never reaches stay untouched, so they cost no resident memory.
    chunks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    chunk_ = chunks_.size() - 1;
    used_ -= bytes;
    return do_allocate(bytes, alignment);
}

std::pmr::memory_resource* FrameArena::current() noexcept {
    return current_resource ? current_resource : std::pmr::new_delete_resource();
}

FrameArena::Scope::Scope(FrameArena& arena) noexcept : previous_(current_resource) { current_resource = &arena; }
FrameArena::Scope::~Scope() { current_resource = previous_; }

}  // namespace ui
