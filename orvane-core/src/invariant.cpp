/*
 * Writes the sentence to stderr, flushes it and aborts, never returning to the caller.
 */
#include "orvane/invariant.hpp"

#include <cstdio>
#include <cstdlib>

namespace orvane::detail {

void invariant_failed(const char* sentence) noexcept {
    std::fprintf(stderr, "%s\n", sentence);
    std::fflush(stderr);
    std::abort();
}

}  // namespace orvane::detail
