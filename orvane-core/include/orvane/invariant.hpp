#pragma once
// A broken internal invariant stops the program with one fixed sentence.

namespace orvane::detail {
[[noreturn]] void invariant_failed(const char* sentence) noexcept;
}

#define ORVANE_INVARIANT(cond, sentence)                                  \
    do {                                                                  \
        if (!(cond)) [[unlikely]] ::orvane::detail::invariant_failed(sentence); \
    } while (false)
