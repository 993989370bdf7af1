// Counts every heap allocation of the benchmark program that includes this header, so a benchmark can
// report allocations per frame or per call. It replaces the global operator new and delete: include it
// from exactly one source file of a program.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::uint64_t> allocation_counter{0};

// Heap allocations made by this program so far; take the difference around the code being measured.
inline std::uint64_t allocations() { return allocation_counter.load(std::memory_order_relaxed); }

}  // namespace bench

// The counting operator new pairs with free(); GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::allocation_counter.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
