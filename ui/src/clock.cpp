/*
 * Reads two clocks: a monotonic one, in fractional milliseconds, for measuring intervals, and the
 * calendar time in seconds, paired with the local zone's offset from UTC.
 */
#include "ui/clock.hpp"

#include <chrono>
#include <ctime>

namespace ui {

double SystemClock::now_ms() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

WallTime SystemClock::wall_time() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // An unknown zone reads as UTC.
    const std::int32_t offset = localtime_r(&now, &local) ? static_cast<std::int32_t>(local.tm_gmtoff) : 0;
    return {static_cast<std::int64_t>(now), offset};
}

}  // namespace ui
