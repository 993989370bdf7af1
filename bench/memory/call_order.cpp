// The runtime of a build compiled with -pg -mfentry (ORVANE_CALL_ORDER_PROFILE), where every function
// starts by calling __fentry__: records each of the program's functions that runs, in the order of its
// first call, and after ORVANE_CALL_ORDER_SECONDS (default 8) writes their link-time addresses, one
// hexadecimal number a line, to the file ORVANE_CALL_ORDER names. bench/memory/link_order.sh turns the
// list into the linker's symbol ordering file. (-finstrument-functions would record the same, but the
// compiler fails on coroutines with it.)
//
// Recording must work before any constructor has run, so the tables are zero-initialised arrays
// claimed with atomics only.
#include <link.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr std::size_t kSlots = std::size_t{1} << 20;  // power of two, well above the program's functions
std::atomic<std::uintptr_t> seen[kSlots];
std::atomic<std::uintptr_t> order[kSlots];
std::atomic<std::size_t> count{0};

void record(void* fn) {
    const auto address = reinterpret_cast<std::uintptr_t>(fn);
    std::size_t slot = (address * 0x9E3779B97F4A7C15u) >> 44;
    for (std::size_t probes = 0; probes < kSlots; ++probes, slot = (slot + 1) & (kSlots - 1)) {
        std::uintptr_t current = seen[slot].load(std::memory_order_relaxed);
        if (current == address) return;
        if (current == 0) {
            if (seen[slot].compare_exchange_strong(current, address, std::memory_order_relaxed)) {
                const std::size_t at = count.fetch_add(1, std::memory_order_relaxed);
                if (at < kSlots) order[at].store(address, std::memory_order_relaxed);
                return;
            }
            if (current == address) return;
        }
    }
}

int main_program_bias(dl_phdr_info* info, std::size_t, void* out) {
    *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;  // the first object is the program itself
    return 1;
}

void dump(const char* path) {
    std::uintptr_t bias = 0;
    dl_iterate_phdr(main_program_bias, &bias);
    std::FILE* out = std::fopen(path, "w");
    if (!out) return;
    const std::size_t n = std::min(count.load(), kSlots);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uintptr_t address = order[i].load(std::memory_order_relaxed);
        if (address > bias) std::fprintf(out, "%zx\n", static_cast<std::size_t>(address - bias));
    }
    std::fclose(out);
}

void dump_later(const char* path, int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    dump(path);
}

struct Dumper {
    Dumper() {
        const char* path = std::getenv("ORVANE_CALL_ORDER");
        if (!path || !*path) return;
        const char* seconds = std::getenv("ORVANE_CALL_ORDER_SECONDS");
        std::thread(dump_later, path, seconds && *seconds ? std::atoi(seconds) : 8).detach();
    }
} dumper;

}  // namespace

extern "C" void orvane_call_order_record(void* fn) { record(fn); }

// __fentry__ runs before the function's own prologue, so it keeps every register that may carry an
// argument (and the static chain in r10) and calls the recorder with a 16-byte aligned stack. It
// records its return address, a few bytes into the function, which the script maps to the function.
asm(R"(
    .text
    .globl __fentry__
    .type __fentry__, @function
__fentry__:
    push %rax
    push %rdi
    push %rsi
    push %rdx
    push %rcx
    push %r8
    push %r9
    push %r10
    push %r11
    sub $136, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    mov 208(%rsp), %rdi
    call orvane_call_order_record
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    add $136, %rsp
    pop %r11
    pop %r10
    pop %r9
    pop %r8
    pop %rcx
    pop %rdx
    pop %rsi
    pop %rdi
    pop %rax
    ret
    .size __fentry__, .-__fentry__
)");
