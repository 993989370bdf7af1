#include "pages/components/navigation/navigation_pages.hpp"

#include <algorithm>

namespace gallery::pages {

namespace {
constexpr std::size_t SUMMARY_PAGES = 12;
constexpr std::size_t PER_PAGE = 10;
}  // namespace

void toggle_key(KeySet& keys, const ui::SharedString& key) {
    if (!keys.erase(key)) keys.insert(key);
}

std::pair<std::size_t, std::size_t> summary_range(std::size_t page) noexcept {
    // The shared page may run past this specimen's twelve pages; the text never names a range past 120.
    const std::size_t p = std::clamp<std::size_t>(page, 1, SUMMARY_PAGES);
    return {(p - 1) * PER_PAGE + 1, p * PER_PAGE};
}

}  // namespace gallery::pages
