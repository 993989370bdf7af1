/*
 * Shows a captured snippet from its build-time text when there is one; otherwise counts the miss
 * and runs check_snippet before reflow_code, so a notice replacing markup is reflowed too.
 */
#include "highlight/prebuilt.hpp"

#include <atomic>

#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace gallery {

namespace {

std::atomic<std::size_t> not_prebuilt{0};

}  // namespace

std::string shown_snippet(std::string_view captured) {
    if (const std::optional<std::string_view> shown = prebuilt_snippet(captured)) return std::string(*shown);
    not_prebuilt.fetch_add(1, std::memory_order_relaxed);
    return reflow_code(check_snippet(captured));
}

std::size_t snippets_not_prebuilt() { return not_prebuilt.load(std::memory_order_relaxed); }

}  // namespace gallery
