#pragma once
// The per-frame arena elements are built from. Allocation bumps a pointer through retained chunks;
// deallocation is a no-op; reset() rewinds to the start at the beginning of the next frame, so a
// steady-state frame allocates nothing from the heap. Everything built from it must be destroyed
// before reset().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>
#include <vector>

namespace ui {

class FrameArena final : public std::pmr::memory_resource {
public:
    explicit FrameArena(std::size_t chunk_size = 256 * 1024) : chunk_size_(chunk_size) {}
    FrameArena(const FrameArena&) = delete;
    FrameArena& operator=(const FrameArena&) = delete;
    ~FrameArena() override;

    void reset() noexcept;
    // Bytes handed out since the last reset, and bytes held in chunks.
    [[nodiscard]] std::size_t used() const noexcept { return used_; }
    [[nodiscard]] std::size_t capacity() const noexcept;

    // The arena building is using on this thread, or the default heap resource outside a build.
    static std::pmr::memory_resource* current() noexcept;

    // Makes `arena` current on this thread for the scope.
    class Scope {
    public:
        explicit Scope(FrameArena& arena) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::pmr::memory_resource* previous_;
    };

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    struct Chunk {
        std::unique_ptr<std::byte[]> data;
        std::size_t size = 0;
    };
    // Starts the chunk at chunk_ (which exists) empty.
    void enter_chunk() noexcept;
    void* allocate_slow(std::size_t bytes, std::size_t alignment);

    std::vector<Chunk> chunks_;
    std::size_t chunk_ = 0;  // the chunk being filled
    // Its free space as addresses [cursor_, end_); before the first chunk, a cursor past the end.
    std::uintptr_t cursor_ = 1;
    std::uintptr_t end_ = 0;
    std::size_t used_ = 0;
    std::size_t chunk_size_;
};

// An optional value kept out of line in a memory resource (the frame arena while building): unset, it
// costs two pointers instead of the value's whole size. Move-only.
template <class T>
class ArenaBox {
public:
    ArenaBox() = default;
    ArenaBox(const ArenaBox&) = delete;
    ArenaBox& operator=(const ArenaBox&) = delete;
    ArenaBox(ArenaBox&& o) noexcept : value_(std::exchange(o.value_, nullptr)), resource_(o.resource_) {}
    ArenaBox& operator=(ArenaBox&& o) noexcept {
        if (this != &o) {
            reset();
            value_ = std::exchange(o.value_, nullptr);
            resource_ = o.resource_;
        }
        return *this;
    }
    ~ArenaBox() { reset(); }

    template <class... A>
    T& emplace(std::pmr::memory_resource* resource, A&&... args) {
        reset();
        void* memory = resource->allocate(sizeof(T), alignof(T));
        try {
            value_ = new (memory) T(std::forward<A>(args)...);
        } catch (...) {
            resource->deallocate(memory, sizeof(T), alignof(T));
            throw;
        }
        resource_ = resource;
        return *value_;
    }
    void reset() noexcept {
        if (!value_) return;
        value_->~T();
        resource_->deallocate(value_, sizeof(T), alignof(T));
        value_ = nullptr;
    }

    [[nodiscard]] bool has_value() const noexcept { return value_ != nullptr; }
    explicit operator bool() const noexcept { return value_ != nullptr; }
    [[nodiscard]] T& operator*() const noexcept { return *value_; }
    [[nodiscard]] T* operator->() const noexcept { return value_; }

private:
    T* value_ = nullptr;
    std::pmr::memory_resource* resource_ = nullptr;
};

}  // namespace ui
