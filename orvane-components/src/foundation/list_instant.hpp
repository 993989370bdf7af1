#pragma once
// The popup lists' type-ahead clock is the app's, so a test's manual clock drives the buffer's timeout too.

#include <chrono>

#include "orvane/components/list_nav.hpp"
#include "ui/app.hpp"

namespace orvane::list_nav {

inline Clock::time_point app_instant(const ui::App& app) {
    const std::chrono::duration<double, std::milli> ms(app.now_ms());
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms));
}

}  // namespace orvane::list_nav
