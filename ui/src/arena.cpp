#include "ui/arena.hpp"

#include <algorithm>

namespace ui {
namespace {
thread_local std::pmr::memory_resource* current_resource = nullptr;
}

FrameArena::~FrameArena() = default;

void FrameArena::reset() noexcept {
    chunk_ = 0;
    used_ = 0;
    if (chunks_.empty()) {
        cursor_ = 1;
        end_ = 0;
    } else {
        enter_chunk();
    }
}

void FrameArena::enter_chunk() noexcept {
    const Chunk& c = chunks_[chunk_];
    cursor_ = reinterpret_cast<std::uintptr_t>(c.data.get());
    end_ = cursor_ + c.size;
}

std::size_t FrameArena::capacity() const noexcept {
    std::size_t total = 0;
    for (const auto& c : chunks_) total += c.size;
    return total;
}

void* FrameArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    // Every element of every frame comes through here: the common case is a bump within the chunk.
    const std::uintptr_t at = (cursor_ + alignment - 1) & ~(alignment - 1);
    if (at <= end_ && bytes <= end_ - at) {
        cursor_ = at + bytes;
        used_ += bytes;
        return reinterpret_cast<void*>(at);
    }
    return allocate_slow(bytes, alignment);
}

void* FrameArena::allocate_slow(std::size_t bytes, std::size_t alignment) {
    // The rest of this chunk is too small: the next retained one that fits, else a new one.
    while (!chunks_.empty() && chunk_ + 1 < chunks_.size()) {
        ++chunk_;
        enter_chunk();
        const std::uintptr_t at = (cursor_ + alignment - 1) & ~(alignment - 1);
        if (at <= end_ && bytes <= end_ - at) return do_allocate(bytes, alignment);
    }
    const std::size_t size = std::max(chunk_size_, bytes + alignment);
    // Left uninitialised: pages a frame never reaches stay untouched, so they cost no resident memory.
    chunks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    chunk_ = chunks_.size() - 1;
    enter_chunk();
    return do_allocate(bytes, alignment);
}

std::pmr::memory_resource* FrameArena::current() noexcept {
    return current_resource ? current_resource : std::pmr::new_delete_resource();
}

FrameArena::Scope::Scope(FrameArena& arena) noexcept : previous_(current_resource) { current_resource = &arena; }
FrameArena::Scope::~Scope() { current_resource = previous_; }

}  // namespace ui
